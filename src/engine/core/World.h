#pragma once
// The live objects of all loaded scenes and their lifecycle: creation, activation, the hooks
// of the frame, timed sequences, delayed calls and destruction.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace eng {

class Engine;

class World {
public:
    static constexpr int kNoScene = -1;
    // Objects that survive scene loads live in this pseudo-scene.
    static constexpr int kSurvivorScene = -2;

    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }

    // Creates an active object in the scene being built, else in the active scene.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // onDisable and onDestroy run now, handles read null at once, memory goes at frame end.
    void destroy(GameObject& object);
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);

    // Queries. Live objects only; creation order.
    std::vector<GameObject*> objects() const;
    std::vector<GameObject*> roots(int scene) const;
    std::vector<GameObject*> sceneObjects(int scene) const;
    // The first active object by name, or by "A/B/C" path from a root.
    GameObject* find(const std::string& nameOrPath) const;
    // The first object whose path() is `path` ("Root" names a root); active ones only unless asked.
    GameObject* findByPath(const std::string& path, bool includeInactive = false) const;
    GameObject* findWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o->alive() && (includeInactive || o->activeInHierarchy()))
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // The first, in the same order, that `accept` takes; looks without building a list.
    template <class T, class Accept>
    T* findObjectOfTypeWhere(Accept accept, bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o->alive() && (includeInactive || o->activeInHierarchy()))
                for (const auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive() && accept(*t)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        findObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into `out`, emptied first: a caller that keeps the list from frame to frame
    // allocates nothing once it has room.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (const auto& o : objects_)
            if (o->alive() && (includeInactive || o->activeInHierarchy()))
                for (const auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) out.push_back(t);
    }

    // Runs fn as the hook `hook` of c; an exception is logged naming the object, and the frame
    // goes on. Returns false when fn threw. For engine parts that call hooks (buttons, physics).
    // Inline, as it wraps every hook of every frame; only the logging is out of line.
    template <class Fn>
    bool guard(const Component& c, const char* hook, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (...) {
            logHookException(c, hook, std::current_exception());
        }
        return false;
    }

private:
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Behaviour;

    // Frame steps, called by the engine in the order of docs/frame.md.
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runSequences();
    void runDelayedCalls();
    void collectGarbage();

    // Scene building. While a scene is built its objects get no hooks; endBuild wakes the
    // active ones.
    void beginBuild(int scene);
    void endBuild();
    bool building() const { return buildScene_ != kNoScene; }
    int targetScene() const;
    void setDefaultScene(int scene) { defaultScene_ = scene; }
    void destroyScene(int scene);

    // Bookkeeping for objects and behaviours.
    void startSequence(Behaviour& owner, Sequence sequence);
    void stopSequences(const Behaviour& owner);
    void invoke(Behaviour& owner, std::function<void()> fn, float seconds);
    void cancelInvokes(const Behaviour& owner);
    void attached(GameObject& object, Component& component);
    void activeChanged(GameObject& object, bool wasActiveInHierarchy);
    // Reparenting changed whether the object's subtree is active; no hooks run for that.
    void activityMoved(GameObject& object);
    void enabledChanged(Behaviour& b);
    // Puts b in the frame passes it now takes part in, and takes it out of the others.
    void updatePasses(Behaviour& b);

    struct Running {
        Ref<Behaviour> owner;
        Sequence::Handle handle;
    };
    struct Delayed {
        Ref<Behaviour> owner;
        std::function<void()> fn;
        double due;
        unsigned long notBeforeFrame;
    };

    void logHookException(const Component& c, const char* hook, const std::exception_ptr& error);
    void wake(Behaviour& b);
    void disable(Behaviour& b);
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    // Calls visit(b) for each live behaviour of `o` that it had when the call began.
    template <class Visit>
    static void forEachBehaviour(GameObject& o, Visit visit);
    // A list for one walk over a subtree, handed back when the walk ends. The hooks a walk
    // calls may walk again, so each nesting level has its own; the lists are kept, so that
    // activating or destroying a subtree allocates nothing once they have grown.
    class SubtreeList {
    public:
        explicit SubtreeList(World& w);
        ~SubtreeList() { --world_.subtreeListsInUse_; }
        SubtreeList(const SubtreeList&) = delete;
        SubtreeList& operator=(const SubtreeList&) = delete;
        std::vector<GameObject*>& operator*() { return list_; }
        std::vector<GameObject*>* operator->() { return &list_; }

    private:
        World& world_;
        std::vector<GameObject*>& list_;
    };
    bool resume(Behaviour* owner, Sequence::Handle h);
    void setScene(GameObject& object, int scene);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    unsigned long nextCreationOrder_ = 1;
    // The frame passes: only behaviours that take part in them.
    BehaviourList starts_;
    BehaviourList updates_;
    BehaviourList fixedUpdates_;
    std::vector<Running> sequences_;
    std::vector<Delayed> delayed_;
    int buildScene_ = kNoScene;
    std::size_t buildFirstBehaviour_ = 0;
    int defaultScene_ = kNoScene;
    bool garbage_ = false;
    // Sequences in the middle of a step, innermost last: one may start another, which may stop
    // the first. A frame on this stack cannot be destroyed until its step returns.
    struct Step {
        Sequence::Handle handle;
        bool stopped;
    };
    std::vector<Step> steps_;
    std::vector<std::unique_ptr<std::vector<GameObject*>>> subtreeLists_;
    std::size_t subtreeListsInUse_ = 0;
};

}  // namespace eng
