/*
 * Owns the game objects and drives their behaviours: it delivers the life-cycle hooks, runs the
 * start, update and fixed update passes, and resumes sequences and delayed calls. Changes of
 * activity, enabling or life go through updatePasses, which decides the passes a behaviour belongs
 * to. Hooks may call back into the world at almost any point, so flags are set before a hook runs
 * and growing lists are walked by index. Destruction has two stages: destroy runs the hooks and
 * marks things dead, and collectGarbage later frees them, so pointers held during a frame stay
 * valid until then.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/reflect/TypeName.h"

namespace eng {

namespace {
// Float frame times summed in double fall a hair short of round targets (5 x 0.02f < 0.1).
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

World::World(Engine& engine) : engine_(engine) {
    // Room for what a level runs at once, so that a sequence or a delayed call started in play
    // does not grow these lists.
    sequences_.reserve(64);
    steps_.reserve(16);
    delayed_.reserve(64);
    Sequence::setAsideFrames();
}

World::~World() {
    // Shutdown: no hooks run; coroutine frames and objects are simply released.
    for (Running& r : sequences_)
        if (r.handle) r.handle.destroy();
    sequences_.clear();
    delayed_.clear();
    starts_ = {};
    updates_ = {};
    fixedUpdates_ = {};
    behaviours_.clear();
    objects_.clear();
}

int World::targetScene() const { return buildScene_ != kNoScene ? buildScene_ : defaultScene_; }

GameObject& World::create(std::string name, GameObject* parent) {
    // A child joins its parent's scene even while another scene is being built; only a root takes
    // the target scene.
    const int scene = parent ? parent->scene() : targetScene();
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), scene));
    GameObject& o = *objects_.back();
    if (parent) o.transform().setParent(&parent->transform());
    return o;
}

void World::logHookException(const Component& c, const char* hook, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to read an exception_ptr; anything not derived from std::exception
        // keeps the default text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    engine_.log().exception(std::string("Exception in \"") + c.gameObject().name() + "\" (" + typeNameOf(c) + "." +
                                hook + "): " + what,
                            c.gameObject().path() + " " + typeNameOf(c) + "." + hook);
}

namespace {
void include(BehaviourList& list, Behaviour& b, bool member) {
    if (member) list.insert(b);
    else list.erase(b);
}
}  // namespace

// Works out membership afresh from the current flags, so it must be called after each change to
// them. A live behaviour sits in starts_ alone until started_ is set, then moves to the passes
// whose hooks it has.
void World::updatePasses(Behaviour& b) {
    const bool live = b.isActiveAndEnabled();
    include(starts_, b, live && !b.started_);
    include(updates_, b, live && b.started_ && b.hasUpdate_);
    include(fixedUpdates_, b, live && b.started_ && b.hasFixedUpdate_);
}

void World::wake(Behaviour& b) {
    // An inactive object delays awake, but a disabled behaviour on an active object still gets it;
    // only onEnable depends on enabled_.
    if (!b.alive() || !b.gameObject().activeInHierarchy()) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        updatePasses(b);
        guard(b, "awake", [&] { b.awake(); });
    }
    // Everything is tested again because awake may have destroyed, disabled or deactivated its own
    // behaviour, or already caused onEnable through a nested wake.
    if (b.alive() && b.enabled_ && !b.enableDelivered_ && b.gameObject().activeInHierarchy()) {
        b.enableDelivered_ = true;
        guard(b, "onEnable", [&] { b.onEnable(); });
    }
}

void World::disable(Behaviour& b) {
    stopSequences(b);
    updatePasses(b);
    // onDisable answers an onEnable that was delivered, so a behaviour that never got one is left
    // without it. The flag falls before the hook, so a nested disable does not run it twice.
    if (!b.enableDelivered_) return;
    b.enableDelivered_ = false;
    guard(b, "onDisable", [&] { b.onDisable(); });
}

void World::attached(GameObject& object, Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    b->creationOrder_ = nextCreationOrder_++;
    behaviours_.push_back(b);
    // During a build the behaviour is only listed here; endBuild wakes it once the whole scene
    // exists, so awake can find objects created after its own.
    if (!building() && object.activeInHierarchy()) wake(*b);
}

namespace {
// Room for the subtrees a level activates or destroys at once, so that the first of them
// does not grow the list mid-game.
constexpr std::size_t kSubtreeListRoom = 256;
}  // namespace

World::SubtreeList::SubtreeList(World& w)
    : world_(w),
      list_([&w]() -> std::vector<GameObject*>& {
          // The pool is used as a stack: a hook that starts another subtree walk gets the next
          // list, not the one being walked. The lists are held by pointer, so growing the pool
          // does not move those in use.
          if (w.subtreeListsInUse_ == w.subtreeLists_.size()) {
              w.subtreeLists_.push_back(std::make_unique<std::vector<GameObject*>>());
              w.subtreeLists_.back()->reserve(kSubtreeListRoom);
          }
          std::vector<GameObject*>& list = *w.subtreeLists_[w.subtreeListsInUse_++];
          list.clear();
          return list;
      }()) {}

// By index: a hook may add components to the object (they are not visited) but none leaves
// the list before the frame ends.
template <class Visit>
void World::forEachBehaviour(GameObject& o, Visit visit) {
    const std::size_t count = o.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
        if (b && b->alive()) visit(*b);
    }
}

void World::collectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    // Parents come before their children, which is the order in which hooks then run. Inactive
    // children are included.
    out.push_back(&root);
    for (Transform* c : root.transform().children())
        if (c->gameObject().alive()) collectSubtree(c->gameObject(), out);
}

void World::activeChanged(GameObject& object, bool wasActiveInHierarchy) {
    const bool now = object.activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    SubtreeList subtree(*this);
    // Collected before any hook runs, because hooks may change the parents and children being
    // walked.
    collectSubtree(object, *subtree);
    for (GameObject* o : *subtree) {
        // Descendants that are inactive themselves do not change.
        if (o != &object && !o->activeSelf()) continue;
        // An active object below an inactive one still gets here, harmlessly: wake stops at its
        // activeInHierarchy test, and disable finds no onEnable to answer.
        forEachBehaviour(*o, [&](Behaviour& b) {
            // Needed on the way up too: wake updates the passes only at the first awake, so a
            // behaviour that is switched on again returns to them here.
            updatePasses(b);
            if (now) {
                if (!building()) wake(b);
            } else {
                disable(b);
            }
        });
    }
}

void World::activityMoved(GameObject& object) {
    SubtreeList subtree(*this);
    collectSubtree(object, *subtree);
    // Refreshes the passes only; no hook is run.
    for (GameObject* o : *subtree) forEachBehaviour(*o, [&](Behaviour& b) { updatePasses(b); });
}

void World::enabledChanged(Behaviour& b) {
    updatePasses(b);
    if (b.enabled_) {
        if (!building()) wake(b);
    } else if (b.enableDelivered_) {
        // Unlike disable, this leaves sequences running: switching off the component alone does
        // not stop them, deactivating its object does.
        b.enableDelivered_ = false;
        guard(b, "onDisable", [&] { b.onDisable(); });
    }
}

void World::beginBuild(int scene) {
    buildScene_ = scene;
    // Behaviours attached from here on belong to the build. With 40 listed before and 10 added,
    // endBuild wakes indices 40 to 49, so collectGarbage must not run in between and shift them.
    buildFirstBehaviour_ = behaviours_.size();
}

void World::endBuild() {
    const std::size_t first = buildFirstBehaviour_;
    // Cleared before the hooks, so that roots they create go to the default scene.
    buildScene_ = kNoScene;
    // Index loop: hooks may create objects, which append to the list.
    const std::size_t last = behaviours_.size();
    for (std::size_t i = first; i < last; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->alive()) wake(*b);
    }
}

// The hooks of a destruction may destroy again (themselves, a parent): what is already being
// destroyed further up the call is left to that call, so every hook runs once and the nesting ends.
void World::destroy(GameObject& object) {
    if (!object.alive() || object.destroying_) return;
    SubtreeList subtree(*this);
    collectSubtree(object, *subtree);
    std::erase_if(*subtree, [](const GameObject* o) { return o->destroying_; });
    // The whole subtree is marked before the first hook, so a hook that destroys any object in it
    // returns at once.
    for (GameObject* o : *subtree) o->destroying_ = true;
    for (GameObject* o : *subtree) {
        forEachBehaviour(*o, [&](Behaviour& b) {
            if (b.destroying_) return;
            b.destroying_ = true;
            disable(b);
            cancelInvokes(b);
            if (b.awoken_) guard(b, "onDestroy", [&] { b.onDestroy(); });
        });
    }
    // Nothing is marked dead until every hook has run, so an onDestroy can still reach the other
    // objects of the subtree alive.
    for (GameObject* o : *subtree) {
        for (const auto& c : o->components()) {
            c->markDeadFromWorld();
            // Done again after the death mark, as disable updated the passes while the behaviour
            // was still alive.
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) updatePasses(*b);
        }
        o->markDead();
    }
    // The surviving parent must drop its pointer before the object is freed. Links inside the
    // subtree can stay, as its objects go together.
    if (object.transform().parent()) object.transform().setParent(nullptr);
    garbage_ = true;
}

void World::destroy(Component& component) {
    if (!component.alive() || component.destroying_) return;
    component.destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        disable(*b);
        cancelInvokes(*b);
        if (b->awoken_) guard(*b, "onDestroy", [&] { b->onDestroy(); });
    }
    // The same order as for an object: hooks first, then the death mark, then the passes.
    component.markDeadFromWorld();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) updatePasses(*b);
    garbage_ = true;
}

void World::setScene(GameObject& object, int scene) {
    object.scene_ = scene;
    for (Transform* c : object.transform().children()) setScene(c->gameObject(), scene);
}

void World::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    // The whole tree moves, because destroyScene picks its victims by root: a child marked alone
    // would still go with its parent.
    setScene(*root, kSurvivorScene);
}

// The lists returned here and below are copies in creation order, so a caller may create or
// destroy while walking them.
std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o->alive()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::roots(int scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->alive() && o->scene() == scene && !o->parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::sceneObjects(int scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->alive() && o->scene() == scene) out.push_back(o.get());
    return out;
}

GameObject* World::find(const std::string& nameOrPath) const {
    // A slash makes it a path. Either way only active objects are found, and the earliest created
    // wins.
    if (nameOrPath.find('/') != std::string::npos) return findByPath(nameOrPath);
    for (const auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->name() == nameOrPath) return o.get();
    return nullptr;
}

GameObject* World::findByPath(const std::string& path, bool includeInactive) const {
    for (const auto& o : objects_)
        if (o->alive() && (includeInactive || o->activeInHierarchy()) && o->hasPath(path)) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(const std::string& tag) const {
    for (const auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

void World::destroyScene(int scene) {
    // A hook may destroy a later root first; its pointer is still valid until collectGarbage, and
    // destroy then returns at once.
    for (GameObject* root : roots(scene)) destroy(*root);
}

void World::runStarts() {
    starts_.forEach([this](Behaviour& b) {
        // Tested again because the start of an earlier behaviour may have switched this one off.
        if (b.started_ || !b.isActiveAndEnabled()) return;
        // Set before the hook, so a start that throws is not repeated. The update that follows
        // takes the behaviour out of the very list being walked, which forEach must allow.
        b.started_ = true;
        updatePasses(b);
        guard(b, "start", [&] { b.start(); });
    });
}

// Behaviours created during these passes are not started yet, so the passes never reach them.
void World::runFixedUpdates() {
    fixedUpdates_.forEach([this](Behaviour& b) {
        // An update earlier in the same pass may have switched this one off.
        if (b.isActiveAndEnabled()) guard(b, "fixedUpdate", [&] { b.fixedUpdate(); });
    });
}

void World::runUpdates() {
    updates_.forEach([this](Behaviour& b) {
        if (b.isActiveAndEnabled()) guard(b, "update", [&] { b.update(); });
    });
}

void World::startSequence(Behaviour& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    // A sequence on an inactive object does not start, as a coroutine cannot run there.
    if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
        h.destroy();
        return;
    }
    // Listed before its first step, so that stopSequences can find it if that step stops its
    // owner. The step runs at once, up to the first wait, and may start more sequences and grow
    // the list, hence an index and not a reference.
    sequences_.push_back({Ref<Behaviour>(&owner), h});
    const std::size_t index = sequences_.size() - 1;
    if (!resume(&owner, h)) sequences_[index].handle = {};
}

// Returns false when the sequence has ended or was stopped; its frame is then destroyed.
bool World::resume(Behaviour* owner, Sequence::Handle h) {
    // A step may start another sequence, whose first step then runs inside this one, so steps_ is
    // a stack of the steps under way.
    steps_.push_back({h, false});
    // The old wait is cleared so that it cannot hold back the sequence after this step.
    h.promise().wake = {};
    h.resume();
    // Steps nested in this one have come and gone, so this one is last again.
    const bool stopped = steps_.back().stopped;
    steps_.pop_back();
    auto& promise = h.promise();
    if (promise.error) {
        std::exception_ptr error = promise.error;
        promise.error = nullptr;
        // Thrown again inside guard, so that it is handled like an exception from a hook. A
        // coroutine that threw counts as done, so its frame is destroyed below.
        if (owner) guard(*owner, "sequence", [&] { std::rethrow_exception(error); });
    }
    if (stopped || h.done()) {
        h.destroy();
        return false;
    }
    return true;
}

void World::stopSequences(const Behaviour& owner) {
    for (Running& r : sequences_) {
        if (!r.handle || r.owner.get() != &owner) continue;
        // A sequence in the middle of a step (this one, or one that started it) cannot have its
        // frame destroyed under it: it ends when its step returns.
        auto inStep = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.handle == r.handle; });
        if (inStep != steps_.end()) inStep->stopped = true;
        else r.handle.destroy();
        // The entry is emptied, not erased, because runSequences or startSequence may hold an
        // index into the list; runSequences sweeps it later.
        r.handle = {};
    }
}

void World::runSequences() {
    const Time& t = engine_.time();
    // Sequences started during this pass lie beyond count: they have had their first step already
    // and wait for a later pass.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence::Handle h = sequences_[i].handle;
        if (!h) continue;
        Behaviour* owner = sequences_[i].owner.get();
        if (!owner) {
            h.destroy();
            sequences_[i].handle = {};
            continue;
        }
        const WakeCondition w = h.promise().wake;
        // Tested before the time, so even a wait of zero seconds cannot end before its frame.
        if (t.frameCount() < w.notBeforeFrame) continue;
        bool due = false;
        switch (w.kind) {
            // Five steps of 0.02f sum to about 0.099999998; without the epsilon a wait until 0.1
            // would end one frame late.
            case WakeCondition::Kind::GameTime: due = t.time() + kTimeEpsilon >= w.until; break;
            case WakeCondition::Kind::RealTime: due = t.unscaledTime() + kTimeEpsilon >= w.until; break;
            case WakeCondition::Kind::Frame:
            case WakeCondition::Kind::None: due = true; break;
        }
        if (!due) continue;
        if (!resume(owner, h)) sequences_[i].handle = {};
    }
    // Only now, when no index into the list is in use, can the emptied entries go.
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const Running& r) { return !r.handle; }),
                     sequences_.end());
}

void World::invoke(Behaviour& owner, std::function<void()> fn, float seconds) {
    const Time& t = engine_.time();
    // Called in frame 10 at game time 2.0 with 0.5 seconds, it is due at 2.5; with 0 seconds it
    // still waits for frame 11.
    delayed_.push_back({Ref<Behaviour>(&owner), std::move(fn), t.time() + seconds, t.frameCount() + 1});
}

void World::cancelInvokes(const Behaviour& owner) {
    // Only the function is cleared, since runDelayedCalls may be walking the list; it erases the
    // entry at its end.
    for (Delayed& d : delayed_)
        if (d.owner.get() == &owner) d.fn = nullptr;
}

void World::runDelayedCalls() {
    const Time& t = engine_.time();
    const std::size_t count = delayed_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!delayed_[i].fn || !delayed_[i].owner) { delayed_[i].fn = nullptr; continue; }
        if (t.frameCount() < delayed_[i].notBeforeFrame || t.time() + kTimeEpsilon < delayed_[i].due) continue;
        // Taken out before the call: the function may invoke again and move the list, or cancel
        // its owner's calls, and must not be destroyed while it runs.
        auto fn = std::move(delayed_[i].fn);
        // A moved-from std::function may still hold something, so it is emptied explicitly for the
        // sweep below. A repeat that the function asked for is a separate entry and stays.
        delayed_[i].fn = nullptr;
        Behaviour* owner = delayed_[i].owner.get();
        guard(*owner, "invoke", fn);
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.fn; }),
                   delayed_.end());
}

void World::collectGarbage() {
    if (!garbage_) return;
    garbage_ = false;
    // The plain pointers here and in contactBehaviours_ go first: testing alive() on them needs
    // the components, which are freed just after. No hook or walk over these lists may be under
    // way.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [](const Behaviour* b) { return !b->alive(); }),
                      behaviours_.end());
    for (auto& o : objects_) {
        // A dead object is skipped, as its components go with it below.
        if (!o->alive()) continue;
        std::erase_if(o->contactBehaviours_, [](const Behaviour* b) { return !b->alive(); });
        auto& comps = o->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return !c->alive(); }),
                    comps.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->alive(); }),
                   objects_.end());
}

}  // namespace eng
