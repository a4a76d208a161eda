// The sword game's headless frame: the screen and the second stage's course loaded, the
// character walking right and swinging its sword (one second on, one off), 20 s of 60 Hz
// frames. The same world is then played on Box2D alone. The game is first played once untimed,
// from its start: every call the engine makes that changes its Box2D world (bodies, fixtures
// and the hinge made and destroyed, placements, masses, the motor, each step) is caught on its
// way to the library and noted in order, and what the engine set through Box2D's inline
// setters (velocities, waking, friction) is noted as the calls that make the same difference,
// just before the next call. Each note is made at once on a second world, which steps beside
// the engine's and must come out of every step exactly as the engine's did. Box2D alone then
// makes the noted calls on a fresh world, those of the game's start untimed and those of the
// 20 s timed, frame by frame; the run fails unless its character is where the engine's was,
// to the last bit, after every frame. A third run steps the engine's 2D physics alone (its
// step and contact reports with the game's hooks, told what the game told it), without the
// rest of the frame. All report microseconds of this thread's processor time per frame; the
// ratios, taken run by run and their median reported, say what the engine's whole frame, and
// its physics alone, add to Box2D.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Boot.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Rigidbody2DImpl.h"
#include "sword/ControlUI.h"
#include "sword/DataMgr.h"
#include "sword/MainMgr.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/Sword.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 1200;  // 20 s
constexpr float kStep = 0.02f;
// How far Box2D's character may get from where the engine's was: the same calls on the same
// library give the same world, so not at all.
constexpr float kSameWay = 0;
// The ratio over the first 8 s is shown beside the goal's, which is over the whole run.
constexpr int kCloseFrames = 480;

bool swinging(int frame) { return (frame / 60) % 2 == 0; }

std::unique_ptr<eng::Engine> openGame() {
    // The game keeps the stage reached for the rest of the process: every run, the recorded
    // one included, plays the second stage (the first ends within the 20 s and loads the next).
    R57::DataMgr::GameStage = 2;
    R57::DataMgr::tutorial = -1;
    auto engine = startEngine();
    boot(*engine, "Main");
    for (int i = 0; i < 10; ++i) engine->frame(kFrame);
    R57::MainMgr::Instance->Game_Play();
    for (int i = 0; i < 60; ++i) engine->frame(kFrame);
    return engine;
}

// Processor time of a whole run, and of its first kCloseFrames frames.
struct RunTimes {
    double whole = 0, close = 0;
};

RunTimes runEngine(eng::Engine& engine) {
    R57::ControlUI& controls = *R57::PlayerController::Instance->control;
    controls.MoveRight = true;
    RunTimes r;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        controls.SwordRight = swinging(f);
        engine.frame(kFrame);
        if (f + 1 == kCloseFrames) r.close = threadCpuSeconds() - started;
    }
    r.whole = threadCpuSeconds() - started;
    return r;
}

// One call on a Box2D world, as the engine made it. Bodies, fixtures and joints are known by
// the order they were made in, counted from the world's start.
struct Call {
    enum Kind : std::uint8_t {
        MakeBody, DestroyBody, MakeFixture, DestroyFixture, MakeHinge, DestroyJoint,
        Place, SetType, SetMass, ResetMass, FixRotation,
        Velocity, Spin, Wake, Sleep, GravityScale, LinearDamping, AngularDamping, Bullet, SleepingAllowed,
        Friction, Restitution, RestitutionThreshold, Density,
        MotorOn, MotorSpeed, MotorTorque,
        Gravity, Step,
    };
    Kind kind;
    int target = -1;  // the body, fixture or joint called on
    int def = -1;     // what a body, fixture or hinge is made from, in the plan
    b2Vec2 v{0, 0};   // a position, velocity, centre of mass or gravity
    float x = 0, y = 0;  // an angle, speed, scale, mass and inertia, or the time step
    int n = 0, m = 0;    // a body type, or a step's velocity and position iterations
    bool on = false;
};

bool changesMakeUp(Call::Kind k) {
    switch (k) {
        case Call::MakeBody: case Call::DestroyBody: case Call::MakeFixture: case Call::DestroyFixture:
        case Call::MakeHinge: case Call::DestroyJoint: case Call::SetType: case Call::SetMass: case Call::ResetMass:
            return true;
        default: return false;
    }
}

// What the game told Box2D in one frame, for the engine's physics run alone (the fixed steps
// the frame ran, the character's velocity and the sword's motor after them), and where the
// character then was, to check Box2D alone against.
struct FrameOrders {
    int steps = 0;
    b2Vec2 playerVelocity;
    bool motorOn = false;
    float motorSpeed = 0, motorTorque = 0;
    int player = -1;
    b2Vec2 playerAt;
};

struct HingeDef {
    b2RevoluteJointDef def;
    int bodyA = -1, bodyB = -1;
};

// The engine's Box2D world from its start to the end of the timed run, as calls.
struct WorldPlan {
    // The world's settings when the engine first called on it.
    b2Vec2 gravity{0, 0};
    bool allowSleeping = true, warmStarting = true, continuous = true, subStepping = false;
    std::vector<Call> calls;
    std::vector<std::size_t> frameStart;  // each timed frame's first call, then the end
    std::vector<b2BodyDef> bodies;
    std::vector<b2FixtureDef> fixtures;
    std::vector<HingeDef> hinges;
    std::vector<FrameOrders> frames;
    int worldChanges = 0;  // timed frames that made, destroyed or reweighed something
    std::string notFollowed;  // the first call the plan cannot repeat
    int stepsApart = 0;       // steps after which the world beside was not the engine's, bit for bit
    b2BlockAllocator shapes;  // holds the copied shapes
    std::vector<b2Shape*> made;
    WorldPlan() = default;
    WorldPlan(const WorldPlan&) = delete;
    WorldPlan& operator=(const WorldPlan&) = delete;
    ~WorldPlan() {
        for (b2Shape* shape : made) shape->~b2Shape();
    }
};

// The engine's world on Box2D alone, following the plan.
struct Copy {
    std::unique_ptr<b2World> world;
    std::vector<b2Body*> bodies;
    std::vector<b2Fixture*> fixtures;
    std::vector<b2Joint*> joints;
    float drift = 0;  // the farthest the character got from where the engine's was
};

Copy freshWorld(const WorldPlan& plan) {
    Copy c;
    c.world = std::make_unique<b2World>(plan.gravity);
    c.world->SetAllowSleeping(plan.allowSleeping);
    c.world->SetWarmStarting(plan.warmStarting);
    c.world->SetContinuousPhysics(plan.continuous);
    c.world->SetSubStepping(plan.subStepping);
    return c;
}

b2RevoluteJoint& hinge(Copy& c, const Call& call) { return *static_cast<b2RevoluteJoint*>(c.joints[call.target]); }

void play(Copy& c, const Call& call, const WorldPlan& plan) {
    b2World& world = *c.world;
    const bool onBody = call.target >= 0 && call.target < static_cast<int>(c.bodies.size());
    b2Body* body = onBody ? c.bodies[call.target] : nullptr;
    switch (call.kind) {
        case Call::MakeBody: c.bodies.push_back(world.CreateBody(&plan.bodies[call.def])); break;
        case Call::DestroyBody: world.DestroyBody(body); break;
        case Call::MakeFixture: c.fixtures.push_back(body->CreateFixture(&plan.fixtures[call.def])); break;
        case Call::DestroyFixture: {
            b2Fixture* f = c.fixtures[call.target];
            f->GetBody()->DestroyFixture(f);
            break;
        }
        case Call::MakeHinge: {
            const HingeDef& h = plan.hinges[call.def];
            b2RevoluteJointDef def = h.def;
            def.bodyA = c.bodies[h.bodyA];
            def.bodyB = c.bodies[h.bodyB];
            c.joints.push_back(world.CreateJoint(&def));
            break;
        }
        case Call::DestroyJoint: world.DestroyJoint(c.joints[call.target]); break;
        case Call::Place: body->SetTransform(call.v, call.x); break;
        case Call::SetType: body->SetType(static_cast<b2BodyType>(call.n)); break;
        case Call::SetMass: {
            b2MassData mass;
            mass.mass = call.x;
            mass.center = call.v;
            mass.I = call.y;
            body->SetMassData(&mass);
            break;
        }
        case Call::ResetMass: body->ResetMassData(); break;
        case Call::FixRotation: body->SetFixedRotation(call.on); break;
        case Call::Velocity: body->SetLinearVelocity(call.v); break;
        case Call::Spin: body->SetAngularVelocity(call.x); break;
        case Call::Wake: body->SetAwake(true); break;
        case Call::Sleep: body->SetAwake(false); break;
        case Call::GravityScale: body->SetGravityScale(call.x); break;
        case Call::LinearDamping: body->SetLinearDamping(call.x); break;
        case Call::AngularDamping: body->SetAngularDamping(call.x); break;
        case Call::Bullet: body->SetBullet(call.on); break;
        case Call::SleepingAllowed: body->SetSleepingAllowed(call.on); break;
        case Call::Friction: c.fixtures[call.target]->SetFriction(call.x); break;
        case Call::Restitution: c.fixtures[call.target]->SetRestitution(call.x); break;
        case Call::RestitutionThreshold: c.fixtures[call.target]->SetRestitutionThreshold(call.x); break;
        case Call::Density: c.fixtures[call.target]->SetDensity(call.x); break;
        case Call::MotorOn: hinge(c, call).EnableMotor(call.on); break;
        case Call::MotorSpeed: hinge(c, call).SetMotorSpeed(call.x); break;
        case Call::MotorTorque: hinge(c, call).SetMaxMotorTorque(call.x); break;
        case Call::Gravity: world.SetGravity(call.v); break;
        case Call::Step: world.Step(call.x, call.n, call.m); break;
    }
}

// ---- Noting the engine's calls --------------------------------------------------------------

// A body's rest timer is Box2D's own; the recording reads it to see where the engine woke a
// body (an explicit instantiation may name a private member).
template <class Tag, typename Tag::Type Member>
struct Expose {
    friend typename Tag::Type exposed(Tag) { return Member; }
};
struct SleepTime {
    using Type = float b2Body::*;
    friend Type exposed(SleepTime);
};
template struct Expose<SleepTime, &b2Body::m_sleepTime>;

float sleepTime(const b2Body& b) { return b.*exposed(SleepTime{}); }

bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same(b2Vec2 a, b2Vec2 b) { return same(a.x, b.x) && same(a.y, b.y); }

// The game's run being noted: the engine's world, the numbers its bodies, fixtures and joints
// go by, and the world beside it that every noted call is made on as it comes.
struct Recorder {
    explicit Recorder(WorldPlan& p) : plan(p) {}

    WorldPlan& plan;
    b2World* engineWorld = nullptr;
    Copy beside;
    int depth = 0;  // calls made inside a noted call are the library's own
    int steps = 0;  // in this frame
    std::unordered_map<const void*, int> numbers;  // of the engine's bodies, fixtures and joints
    std::vector<b2Body*> engineBodies;             // by number; null once destroyed
    std::vector<b2Fixture*> engineFixtures;

    void note(const Call& call) {
        play(beside, call, plan);
        plan.calls.push_back(call);
    }

    void cannotFollow(const std::string& why) {
        if (plan.notFollowed.empty()) plan.notFollowed = why;
    }

    int number(const void* item) {
        auto it = numbers.find(item);
        if (it != numbers.end()) return it->second;
        cannotFollow("a call on something made before the recording");
        return -1;
    }

    void start(b2World& world) {
        engineWorld = &world;
        plan.gravity = world.GetGravity();
        plan.allowSleeping = world.GetAllowSleeping();
        plan.warmStarting = world.GetWarmStarting();
        plan.continuous = world.GetContinuousPhysics();
        plan.subStepping = world.GetSubStepping();
        beside = freshWorld(plan);
    }

    // What the engine set through Box2D's inline setters since the last call, as the calls that
    // give the world beside the same state.
    void catchUp() {
        if (!same(engineWorld->GetGravity(), beside.world->GetGravity()))
            note({.kind = Call::Gravity, .v = engineWorld->GetGravity()});
        for (std::size_t i = 0; i < engineBodies.size(); ++i) {
            const b2Body* e = engineBodies[i];
            if (!e) continue;
            const b2Body& c = *beside.bodies[i];
            const int n = static_cast<int>(i);
            if (e->IsSleepingAllowed() != c.IsSleepingAllowed())
                note({.kind = Call::SleepingAllowed, .target = n, .on = e->IsSleepingAllowed()});
            if (e->IsBullet() != c.IsBullet()) note({.kind = Call::Bullet, .target = n, .on = e->IsBullet()});
            if (!same(e->GetGravityScale(), c.GetGravityScale()))
                note({.kind = Call::GravityScale, .target = n, .x = e->GetGravityScale()});
            if (!same(e->GetLinearDamping(), c.GetLinearDamping()))
                note({.kind = Call::LinearDamping, .target = n, .x = e->GetLinearDamping()});
            if (!same(e->GetAngularDamping(), c.GetAngularDamping()))
                note({.kind = Call::AngularDamping, .target = n, .x = e->GetAngularDamping()});
            // Putting a body to sleep stops it; setting a velocity other than zero wakes it.
            if (!e->IsAwake() && c.IsAwake()) note({.kind = Call::Sleep, .target = n});
            if (!same(e->GetLinearVelocity(), c.GetLinearVelocity()))
                note({.kind = Call::Velocity, .target = n, .v = e->GetLinearVelocity()});
            if (!same(e->GetAngularVelocity(), c.GetAngularVelocity()))
                note({.kind = Call::Spin, .target = n, .x = e->GetAngularVelocity()});
            if (e->IsAwake() && (!c.IsAwake() || !same(sleepTime(*e), sleepTime(c))))
                note({.kind = Call::Wake, .target = n});
        }
        for (std::size_t i = 0; i < engineFixtures.size(); ++i) {
            const b2Fixture* e = engineFixtures[i];
            if (!e) continue;
            const b2Fixture& c = *beside.fixtures[i];
            const int n = static_cast<int>(i);
            if (!same(e->GetFriction(), c.GetFriction()))
                note({.kind = Call::Friction, .target = n, .x = e->GetFriction()});
            if (!same(e->GetRestitution(), c.GetRestitution()))
                note({.kind = Call::Restitution, .target = n, .x = e->GetRestitution()});
            if (!same(e->GetRestitutionThreshold(), c.GetRestitutionThreshold()))
                note({.kind = Call::RestitutionThreshold, .target = n, .x = e->GetRestitutionThreshold()});
            if (!same(e->GetDensity(), c.GetDensity()))
                note({.kind = Call::Density, .target = n, .x = e->GetDensity()});
        }
    }

    void madeBody(b2Body* made, const b2BodyDef& def) {
        b2BodyDef copy = def;
        copy.userData = {};
        plan.bodies.push_back(copy);
        numbers[made] = static_cast<int>(engineBodies.size());
        engineBodies.push_back(made);
        note({.kind = Call::MakeBody, .def = static_cast<int>(plan.bodies.size() - 1)});
    }

    void madeFixture(b2Body& body, b2Fixture* made, const b2FixtureDef& def) {
        b2FixtureDef copy = def;
        b2Shape* shape = def.shape->Clone(&plan.shapes);
        plan.made.push_back(shape);
        copy.shape = shape;
        copy.userData = {};
        plan.fixtures.push_back(copy);
        numbers[made] = static_cast<int>(engineFixtures.size());
        engineFixtures.push_back(made);
        note({.kind = Call::MakeFixture, .target = number(&body), .def = static_cast<int>(plan.fixtures.size() - 1)});
    }

    void madeJoint(b2Joint* made, const b2JointDef& def) {
        if (def.type != e_revoluteJoint) {
            cannotFollow("a joint other than a hinge");
            return;
        }
        HingeDef h{static_cast<const b2RevoluteJointDef&>(def), number(def.bodyA), number(def.bodyB)};
        h.def.userData = {};
        plan.hinges.push_back(h);
        numbers[made] = static_cast<int>(beside.joints.size());
        note({.kind = Call::MakeHinge, .def = static_cast<int>(plan.hinges.size() - 1)});
    }

    int forgetFixture(b2Fixture* f) {
        const int n = number(f);
        numbers.erase(f);
        if (n >= 0) engineFixtures[static_cast<std::size_t>(n)] = nullptr;
        return n;
    }

    // A body goes with its fixtures and joints.
    int forgetBody(b2Body* b) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) forgetFixture(f);
        for (b2JointEdge* j = b->GetJointList(); j; j = j->next) numbers.erase(j->joint);
        const int n = number(b);
        numbers.erase(b);
        if (n >= 0) engineBodies[static_cast<std::size_t>(n)] = nullptr;
        return n;
    }

    // After each step, the world beside steps too and must come out of it as the engine's did.
    void stepped(float dt, int velocityIterations, int positionIterations) {
        note({.kind = Call::Step, .x = dt, .n = velocityIterations, .m = positionIterations});
        ++steps;
        const b2World& e = *engineWorld;
        const b2World& c = *beside.world;
        bool apart = e.GetBodyCount() != c.GetBodyCount() || e.GetContactCount() != c.GetContactCount() ||
                     e.GetProxyCount() != c.GetProxyCount() || e.GetTreeHeight() != c.GetTreeHeight() ||
                     e.GetTreeBalance() != c.GetTreeBalance() || !same(e.GetTreeQuality(), c.GetTreeQuality());
        for (std::size_t i = 0; i < engineBodies.size() && !apart; ++i) {
            const b2Body* eb = engineBodies[i];
            if (!eb) continue;
            const b2Body& cb = *beside.bodies[i];
            apart = !same(eb->GetPosition(), cb.GetPosition()) || !same(eb->GetAngle(), cb.GetAngle()) ||
                    !same(eb->GetLinearVelocity(), cb.GetLinearVelocity()) ||
                    !same(eb->GetAngularVelocity(), cb.GetAngularVelocity()) || eb->IsAwake() != cb.IsAwake() ||
                    !same(sleepTime(*eb), sleepTime(cb));
        }
        if (apart) ++plan.stepsApart;
    }
};

Recorder* recorder = nullptr;

// The recorder, when this call on `world` is the engine's and is to be noted; it has then
// caught up with what the engine set since its last call.
Recorder* noting(b2World* world) {
    if (!recorder || recorder->depth > 0 || !recorder->plan.notFollowed.empty()) return nullptr;
    Recorder& r = *recorder;
    if (r.beside.world && world == r.beside.world.get()) return nullptr;
    if (!r.engineWorld) r.start(*world);
    if (world != r.engineWorld) {
        r.cannotFollow("a second Box2D world");
        return nullptr;
    }
    r.catchUp();
    return &r;
}

// While a noted call runs in the library, the calls it makes are the library's own.
struct Inside {
    explicit Inside(Recorder* r) : recorder(r) {
        if (recorder) ++recorder->depth;
    }
    ~Inside() {
        if (recorder) --recorder->depth;
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
    Recorder* recorder;
};

// Makes the library's call, whose own calls to the library are then not the engine's.
template <class Call>
auto inLibraryCall(Recorder* r, Call call) {
    const Inside inside(r);
    return call();
}

template <class F>
F* inLibrary(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "sword_bench: Box2D has no %s\n", name);
        std::abort();
    }
    return std::bit_cast<F*>(f);
}

// The game played untimed, as in the timed run, from the engine's start, with its calls noted.
void recordPlan(WorldPlan& plan) {
    Recorder r(plan);
    recorder = &r;
    auto engine = openGame();
    R57::ControlUI& controls = *R57::PlayerController::Instance->control;
    controls.MoveRight = true;
    for (int f = 0; f < kFrames; ++f) {
        controls.SwordRight = swinging(f);
        plan.frameStart.push_back(plan.calls.size());
        r.steps = 0;
        engine->frame(kFrame);
        const b2Body* player = R57::PlayerController::Instance->player->rigidBody->impl().body;
        FrameOrders orders;
        orders.steps = r.steps;
        orders.playerVelocity = player->GetLinearVelocity();
        orders.playerAt = player->GetPosition();
        orders.player = r.number(player);
        for (const b2Joint* j = r.engineWorld->GetJointList(); j; j = j->GetNext()) {
            if (j->GetType() != e_revoluteJoint) continue;
            const auto* hinge = static_cast<const b2RevoluteJoint*>(j);
            orders.motorOn = hinge->IsMotorEnabled();
            orders.motorSpeed = hinge->GetMotorSpeed();
            orders.motorTorque = hinge->GetMaxMotorTorque();
        }
        plan.frames.push_back(orders);
        const bool changed = std::any_of(plan.calls.begin() + static_cast<std::ptrdiff_t>(plan.frameStart.back()),
                                         plan.calls.end(), [](const Call& c) { return changesMakeUp(c.kind); });
        if (changed) ++plan.worldChanges;
    }
    plan.frameStart.push_back(plan.calls.size());
    recorder = nullptr;
}

}  // namespace

// This program's own definitions of the Box2D calls the engine makes take the place of the
// library's: each passes its call on, and notes it while the game is being recorded.

b2Body* b2World::CreateBody(const b2BodyDef* def) {
    static auto* const library = inLibrary<b2Body*(b2World*, const b2BodyDef*)>("_ZN7b2World10CreateBodyEPK9b2BodyDef");
    Recorder* r = noting(this);
    b2Body* made = inLibraryCall(r, [&] { return library(this, def); });
    if (r) r->madeBody(made, *def);
    return made;
}

void b2World::DestroyBody(b2Body* body) {
    static auto* const library = inLibrary<void(b2World*, b2Body*)>("_ZN7b2World11DestroyBodyEP6b2Body");
    Recorder* r = noting(this);
    const int n = r ? r->forgetBody(body) : -1;
    inLibraryCall(r, [&] { library(this, body); });
    if (r) r->note({.kind = Call::DestroyBody, .target = n});
}

b2Joint* b2World::CreateJoint(const b2JointDef* def) {
    static auto* const library =
        inLibrary<b2Joint*(b2World*, const b2JointDef*)>("_ZN7b2World11CreateJointEPK10b2JointDef");
    Recorder* r = noting(this);
    b2Joint* made = inLibraryCall(r, [&] { return library(this, def); });
    if (r) r->madeJoint(made, *def);
    return made;
}

void b2World::DestroyJoint(b2Joint* joint) {
    static auto* const library = inLibrary<void(b2World*, b2Joint*)>("_ZN7b2World12DestroyJointEP7b2Joint");
    Recorder* r = noting(this);
    const int n = r ? r->number(joint) : -1;
    if (r) r->numbers.erase(joint);
    inLibraryCall(r, [&] { library(this, joint); });
    if (r) r->note({.kind = Call::DestroyJoint, .target = n});
}

void b2World::Step(float dt, int32 velocityIterations, int32 positionIterations) {
    static auto* const library = inLibrary<void(b2World*, float, int32, int32)>("_ZN7b2World4StepEfii");
    Recorder* r = noting(this);
    inLibraryCall(r, [&] { library(this, dt, velocityIterations, positionIterations); });
    if (r) r->stepped(dt, velocityIterations, positionIterations);
}

b2Fixture* b2Body::CreateFixture(const b2FixtureDef* def) {
    static auto* const library =
        inLibrary<b2Fixture*(b2Body*, const b2FixtureDef*)>("_ZN6b2Body13CreateFixtureEPK12b2FixtureDef");
    Recorder* r = noting(GetWorld());
    b2Fixture* made = inLibraryCall(r, [&] { return library(this, def); });
    if (r) r->madeFixture(*this, made, *def);
    return made;
}

void b2Body::DestroyFixture(b2Fixture* fixture) {
    static auto* const library = inLibrary<void(b2Body*, b2Fixture*)>("_ZN6b2Body14DestroyFixtureEP9b2Fixture");
    Recorder* r = noting(GetWorld());
    const int n = r ? r->forgetFixture(fixture) : -1;
    inLibraryCall(r, [&] { library(this, fixture); });
    if (r) r->note({.kind = Call::DestroyFixture, .target = n});
}

void b2Body::SetTransform(const b2Vec2& position, float angle) {
    static auto* const library = inLibrary<void(b2Body*, const b2Vec2&, float)>("_ZN6b2Body12SetTransformERK6b2Vec2f");
    Recorder* r = noting(GetWorld());
    inLibraryCall(r, [&] { library(this, position, angle); });
    if (r) r->note({.kind = Call::Place, .target = r->number(this), .v = position, .x = angle});
}

void b2Body::SetType(b2BodyType type) {
    static auto* const library = inLibrary<void(b2Body*, b2BodyType)>("_ZN6b2Body7SetTypeE10b2BodyType");
    Recorder* r = noting(GetWorld());
    inLibraryCall(r, [&] { library(this, type); });
    if (r) r->note({.kind = Call::SetType, .target = r->number(this), .n = type});
}

void b2Body::SetMassData(const b2MassData* mass) {
    static auto* const library = inLibrary<void(b2Body*, const b2MassData*)>("_ZN6b2Body11SetMassDataEPK10b2MassData");
    Recorder* r = noting(GetWorld());
    inLibraryCall(r, [&] { library(this, mass); });
    if (r)
        r->note({.kind = Call::SetMass, .target = r->number(this), .v = mass->center, .x = mass->mass, .y = mass->I});
}

void b2Body::ResetMassData() {
    static auto* const library = inLibrary<void(b2Body*)>("_ZN6b2Body13ResetMassDataEv");
    Recorder* r = noting(GetWorld());
    inLibraryCall(r, [&] { library(this); });
    if (r) r->note({.kind = Call::ResetMass, .target = r->number(this)});
}

void b2Body::SetFixedRotation(bool flag) {
    static auto* const library = inLibrary<void(b2Body*, bool)>("_ZN6b2Body16SetFixedRotationEb");
    Recorder* r = noting(GetWorld());
    inLibraryCall(r, [&] { library(this, flag); });
    if (r) r->note({.kind = Call::FixRotation, .target = r->number(this), .on = flag});
}

void b2RevoluteJoint::EnableMotor(bool flag) {
    static auto* const library = inLibrary<void(b2RevoluteJoint*, bool)>("_ZN15b2RevoluteJoint11EnableMotorEb");
    Recorder* r = noting(GetBodyA()->GetWorld());
    inLibraryCall(r, [&] { library(this, flag); });
    if (r) r->note({.kind = Call::MotorOn, .target = r->number(this), .on = flag});
}

void b2RevoluteJoint::SetMotorSpeed(float speed) {
    static auto* const library = inLibrary<void(b2RevoluteJoint*, float)>("_ZN15b2RevoluteJoint13SetMotorSpeedEf");
    Recorder* r = noting(GetBodyA()->GetWorld());
    inLibraryCall(r, [&] { library(this, speed); });
    if (r) r->note({.kind = Call::MotorSpeed, .target = r->number(this), .x = speed});
}

void b2RevoluteJoint::SetMaxMotorTorque(float torque) {
    static auto* const library = inLibrary<void(b2RevoluteJoint*, float)>("_ZN15b2RevoluteJoint17SetMaxMotorTorqueEf");
    Recorder* r = noting(GetBodyA()->GetWorld());
    inLibraryCall(r, [&] { library(this, torque); });
    if (r) r->note({.kind = Call::MotorTorque, .target = r->number(this), .x = torque});
}

namespace {

// The engine's 2D physics alone, stepped directly, with the game's contact hooks, told what the
// game told it (the character's velocity, the sword's motor) through the components. The
// world's changes made by the game's frame code (the sword growing, the next part of the
// course) do not happen here: a figure to see where the frame's time goes, not a goal.
double runEnginePhysics(eng::Engine& engine, const WorldPlan& plan) {
    eng::PhysicsWorld2D& physics = engine.subsystem<eng::PhysicsWorld2D>();
    eng::Rigidbody2D& body = *R57::PlayerController::Instance->player->rigidBody;
    eng::HingeJoint2D& hinge = *R57::PlayerController::Instance->sword->sword_Joint;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        const FrameOrders& orders = plan.frames[static_cast<std::size_t>(f)];
        for (int step = 0; step < orders.steps; ++step) physics.fixedStep(kStep);
        body.setVelocity(eng::fromB2(orders.playerVelocity));
        hinge.setMotor({orders.motorSpeed * eng::kRadToDeg, orders.motorTorque});
        hinge.setUseMotor(orders.motorOn);
    }
    return threadCpuSeconds() - started;
}

// The engine's world on Box2D alone from its start: the calls of the game's opening, untimed.
Copy copyWorld(const WorldPlan& plan) {
    Copy c = freshWorld(plan);
    for (std::size_t i = 0; i < plan.frameStart.front(); ++i) play(c, plan.calls[i], plan);
    return c;
}

// Box2D alone, told what the engine told it, frame by frame.
RunTimes runBox2D(Copy& c, const WorldPlan& plan) {
    RunTimes r;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        const auto frame = static_cast<std::size_t>(f);
        for (std::size_t i = plan.frameStart[frame]; i < plan.frameStart[frame + 1]; ++i) play(c, plan.calls[i], plan);
        const FrameOrders& orders = plan.frames[frame];
        const b2Vec2 apart = c.bodies[static_cast<std::size_t>(orders.player)]->GetPosition() - orders.playerAt;
        c.drift = std::max(c.drift, apart.Length());
        if (f + 1 == kCloseFrames) r.close = threadCpuSeconds() - started;
    }
    r.whole = threadCpuSeconds() - started;
    return r;
}

void BM_SwordGameFrame(benchmark::State& state) {
    // The game plays the same way every run: what it does to its world is noted once.
    WorldPlan plan;
    recordPlan(plan);
    // The world beside the engine's during the recording came out of every step as the
    // engine's did, or the plan does not repeat the engine's world.
    if (!plan.notFollowed.empty() || plan.stepsApart > 0) {
        const std::string why = !plan.notFollowed.empty() ? "Box2D alone cannot repeat " + plan.notFollowed
                                                          : "Box2D alone left the engine's world after " +
                                                                std::to_string(plan.stepsApart) + " steps";
        state.SkipWithError(why.c_str());
        return;
    }
    double engineTime = 0, physicsTime = 0, box2dTime = 0;
    std::vector<double> frameRatios, physicsRatios, closeRatios;
    float engineX = 0, box2dX = 0, drift = 0;
    for (auto _ : state) {
        Copy copy = copyWorld(plan);
        RunTimes engineRun;
        double physicsRun = 0;
        {
            auto engine = openGame();
            // Alternated within one iteration, so that all see the same machine load.
            engineRun = runEngine(*engine);
            engineX = R57::PlayerController::Instance->player->transform().position().x;
            // The character where it was when the game was recorded: the engine played it again.
            const b2Vec2 end = R57::PlayerController::Instance->player->rigidBody->impl().body->GetPosition();
            if (!same(end, plan.frames.back().playerAt)) {
                state.SkipWithError("The engine did not play the game it played when recorded");
                return;
            }
        }
        {
            auto engine = openGame();
            physicsRun = runEnginePhysics(*engine, plan);
        }
        const RunTimes box2dRun = runBox2D(copy, plan);
        box2dX = copy.bodies[static_cast<std::size_t>(plan.frames.back().player)]->GetPosition().x;
        engineTime += engineRun.whole;
        physicsTime += physicsRun;
        box2dTime += box2dRun.whole;
        frameRatios.push_back(engineRun.whole / box2dRun.whole);
        physicsRatios.push_back(physicsRun / box2dRun.whole);
        closeRatios.push_back(engineRun.close / box2dRun.close);
        drift = std::max(drift, copy.drift);
        if (drift > kSameWay) {
            state.SkipWithError("Box2D alone did not play the same world as the engine");
            return;
        }
    }
    const double frames = kFrames * static_cast<double>(state.iterations());
    state.counters["engine_us_per_frame"] = 1e6 * engineTime / frames;
    state.counters["engine_physics_us_per_frame"] = 1e6 * physicsTime / frames;
    state.counters["box2d_us_per_frame"] = 1e6 * box2dTime / frames;
    state.counters["engine_over_box2d"] = median(frameRatios);
    state.counters["engine_physics_over_box2d"] = median(physicsRatios);
    state.counters["engine_over_box2d_first_8s"] = median(closeRatios);
    // Where each character got to: both runs really walk and climb the same course.
    state.counters["engine_end_x"] = engineX;
    state.counters["box2d_end_x"] = box2dX;
    state.counters["world_changes"] = static_cast<double>(plan.worldChanges);
    state.counters["box2d_drift"] = drift;
    reportGoal("sword_vs_box2d", median(frameRatios), 1.1);
}

}  // namespace

BENCHMARK(BM_SwordGameFrame)->Unit(benchmark::kMillisecond)->Iterations(15);
