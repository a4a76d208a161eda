// The sword game's headless frame: the screen and the course loaded, the character walking
// right and swinging its sword (one second on, one off), 20 s of 60 Hz frames. The same world
// is then played on Box2D alone: the game is first played once untimed, noting after every
// frame what it told Box2D (the character's velocity, the sword's motor, bodies placed by code,
// how many fixed steps the frame ran) and every change to what the world is made of (the sword
// grows, the next part of the course appears, the character is sent back to the start); Box2D
// alone starts from the same bodies, fixtures and hinge, is told the same things at the same
// frames and bounds the character's velocity before each step as the game does. The run
// fails when Box2D's character strays from the engine's (float rounding lets them differ a
// little). A third run steps the engine's 2D physics alone (its step and contact reports with
// the game's hooks, told the same), without the rest of the frame. All report microseconds of
// this thread's processor time per frame; the ratios, taken run by run and their median
// reported, say what the engine's whole frame, and its physics alone, add to Box2D.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "Boot.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/core/Subsystem.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collider2DImpl.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Rigidbody2DImpl.h"
#include "sword/ControlUI.h"
#include "sword/MainMgr.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/Sword.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 1200;  // 20 s
constexpr float kStep = 0.02f;
constexpr float kWalk = 10;
constexpr float kMotorSpeed = 500, kMotorTorque = 250;  // degrees per second, N m
constexpr float kHitTime = 0.25f;                       // seconds a blade contact lets it steer
// How far Box2D's character may get from where the engine's was: rounding, not another way.
constexpr float kSameWay = 1.5f;
// Over the first 8 s the two characters stay within a few hundredths of a unit; later one of
// them may lean on a wall while the other climbs it (frames 490-700 today), which changes
// Box2D's own work (its continuous collision most). The ratio over these frames alone is shown
// beside the goal's, which is over the whole run.
constexpr int kCloseFrames = 480;

bool swinging(int frame) { return (frame / 60) % 2 == 0; }

std::unique_ptr<eng::Engine> openGame() {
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

// The engine's Box2D world as the game has it at one moment: its bodies (in the order they
// were made) with their placement, motion, mass and fixtures, and its revolute joints. A body
// is known by the enable serial of its first collider, the same in every run of the game.
struct BodyShot {
    std::string key;
    b2BodyDef def;
    struct Fixture {
        const b2Shape* shape;
        b2FixtureDef def;
    };
    std::vector<Fixture> fixtures;
    b2MassData mass{};
    std::string form;  // what the body is made of: changes when the game reshapes it
};

struct HingeShot {
    std::string a, b;
    b2RevoluteJointDef def;
};

struct WorldShot {
    std::vector<BodyShot> bodies;
    std::vector<HingeShot> hinges;
    std::string form;  // all the bodies' forms and the hinges
};

// What the game does to its world during a run: how it starts, and at which frames bodies come,
// go or change shape or mass (the sword grows, the next part of the course appears).
// What the game told Box2D in one frame, after its step: the character's velocity (the game
// sets it while walking and bounds it), the sword's motor, and bodies it placed by code.
struct FrameOrders {
    int steps = 0;  // fixed steps the frame ran
    b2Vec2 playerVelocity;
    bool motorOn = false;
    float motorSpeed = 0, motorTorque = 0;
    struct Placement {
        std::string key;
        b2Vec2 position;
        float angle;
    };
    std::vector<Placement> placed;
    b2Vec2 playerAt;  // where the character then is, to check the copy against
};

struct WorldPlan {
    WorldShot start;
    std::vector<std::pair<int, WorldShot>> changes;
    std::vector<FrameOrders> frames;
    std::string player;
    float maxSpeed = 0, maxRiseSpeed = 0;  // the game bounds the character's velocity before each step
    b2Vec2 gravity{0, 0};
    b2BlockAllocator shapes;  // holds the copied shapes
    std::vector<b2Shape*> made;
    WorldPlan() = default;
    WorldPlan(const WorldPlan&) = delete;
    WorldPlan& operator=(const WorldPlan&) = delete;
    ~WorldPlan() {
        for (b2Shape* shape : made) shape->~b2Shape();
    }
};

std::string keyOf(b2Body& b) {
    if (b2Fixture* f = b.GetFixtureList()) {
        const auto* collider = reinterpret_cast<const eng::Collider2D::Impl*>(f->GetUserData().pointer);
        if (collider) return "c" + std::to_string(collider->serial);
    }
    const auto* rb = reinterpret_cast<const eng::Rigidbody2D*>(b.GetUserData().pointer);
    return rb ? "r" + rb->gameObject().path() : "?";
}

void addNumbers(std::string& out, std::initializer_list<float> values) {
    char text[32];
    for (float v : values) {
        std::snprintf(text, sizeof text, " %a", static_cast<double>(v));
        out += text;
    }
}

std::string formOf(const b2Shape& shape) {
    std::string out = std::to_string(static_cast<int>(shape.GetType()));
    addNumbers(out, {shape.m_radius});
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            const auto& c = static_cast<const b2CircleShape&>(shape);
            addNumbers(out, {c.m_p.x, c.m_p.y});
            break;
        }
        case b2Shape::e_polygon: {
            const auto& p = static_cast<const b2PolygonShape&>(shape);
            for (int i = 0; i < p.m_count; ++i) addNumbers(out, {p.m_vertices[i].x, p.m_vertices[i].y});
            break;
        }
        case b2Shape::e_edge: {
            const auto& e = static_cast<const b2EdgeShape&>(shape);
            addNumbers(out, {e.m_vertex1.x, e.m_vertex1.y, e.m_vertex2.x, e.m_vertex2.y});
            break;
        }
        case b2Shape::e_chain: {
            const auto& c = static_cast<const b2ChainShape&>(shape);
            for (int i = 0; i < c.m_count; ++i) addNumbers(out, {c.m_vertices[i].x, c.m_vertices[i].y});
            break;
        }
        default: break;
    }
    return out;
}

// The world as it is now; shapes are copied only when `plan` is given (a shot that is kept).
WorldShot shoot(b2World& world, WorldPlan* plan) {
    WorldShot shot;
    std::vector<b2Body*> bodies;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    std::reverse(bodies.begin(), bodies.end());  // Box2D lists the newest first
    std::map<const b2Body*, std::string> keys;
    for (b2Body* b : bodies) {
        BodyShot body;
        body.key = keyOf(*b);
        keys[b] = body.key;
        b2BodyDef& def = body.def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        b->GetMassData(&body.mass);
        body.form = body.key + " " + std::to_string(def.type) + (def.bullet ? "b" : "") + (def.allowSleep ? "" : "w");
        addNumbers(body.form, {def.gravityScale, def.linearDamping, def.angularDamping, body.mass.mass, body.mass.I,
                               body.mass.center.x, body.mass.center.y});
        // Code moves scenery; only physics moves what is dynamic.
        if (def.type == b2_staticBody) addNumbers(body.form, {def.position.x, def.position.y, def.angle});
        std::vector<b2Fixture*> fixtures;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        std::reverse(fixtures.begin(), fixtures.end());
        for (b2Fixture* f : fixtures) {
            BodyShot::Fixture fixture{nullptr, {}};
            fixture.def.density = f->GetDensity();
            fixture.def.friction = f->GetFriction();
            fixture.def.restitution = f->GetRestitution();
            fixture.def.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.def.isSensor = f->IsSensor();
            fixture.def.filter = f->GetFilterData();
            body.form += " [" + formOf(*f->GetShape()) + (fixture.def.isSensor ? " s" : "");
            addNumbers(body.form, {fixture.def.density, fixture.def.friction, fixture.def.restitution});
            body.form += "]";
            if (plan) {
                b2Shape* copy = f->GetShape()->Clone(&plan->shapes);
                plan->made.push_back(copy);
                fixture.shape = copy;
            }
            body.fixtures.push_back(fixture);
        }
        shot.form += body.form + "\n";
        shot.bodies.push_back(std::move(body));
    }
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
        shot.form += "joint " + std::to_string(j->GetType());
        if (j->GetType() != e_revoluteJoint) continue;
        auto* r = static_cast<b2RevoluteJoint*>(j);
        HingeShot hinge;
        hinge.a = keys[r->GetBodyA()];
        hinge.b = keys[r->GetBodyB()];
        b2RevoluteJointDef& def = hinge.def;
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.collideConnected = r->GetCollideConnected();
        def.enableLimit = r->IsLimitEnabled();
        def.lowerAngle = r->GetLowerLimit();
        def.upperAngle = r->GetUpperLimit();
        def.enableMotor = r->IsMotorEnabled();
        def.motorSpeed = r->GetMotorSpeed();
        def.maxMotorTorque = r->GetMaxMotorTorque();
        shot.form += " " + hinge.a + " " + hinge.b + "\n";
        shot.hinges.push_back(hinge);
    }
    return shot;
}

// Counts the engine's fixed steps: a frame of 1/60 s runs none or one 0.02 s step, depending on
// what the frames before it left over.
struct StepCounter : eng::Subsystem {
    explicit StepCounter(eng::Engine&) {}
    void fixedStep(float) override { ++steps; }
    int steps = 0;
};

// The game played untimed, as in the timed run, noting after every frame what it told Box2D
// and whether the engine's world is now made of something else.
void recordPlan(WorldPlan& plan) {
    auto engine = openGame();
    eng::PhysicsWorld2D::Impl& physics = engine->subsystem<eng::PhysicsWorld2D>().impl();
    b2World& world = physics.world;
    plan.start = shoot(world, &plan);
    plan.gravity = world.GetGravity();
    plan.maxSpeed = R57::PlayerController::Instance->max_Speed;
    plan.maxRiseSpeed = R57::PlayerController::Instance->max_RiseSpeed;
    const b2Body* player = R57::PlayerController::Instance->player->rigidBody->impl().body;
    plan.player = keyOf(*R57::PlayerController::Instance->player->rigidBody->impl().body);
    R57::ControlUI& controls = *R57::PlayerController::Instance->control;
    controls.MoveRight = true;
    std::string form = plan.start.form;
    StepCounter& counter = engine->subsystem<StepCounter>();
    for (int f = 0; f < kFrames; ++f) {
        controls.SwordRight = swinging(f);
        const int before = counter.steps;
        engine->frame(kFrame);
        FrameOrders orders;
        orders.steps = counter.steps - before;
        orders.playerVelocity = player->GetLinearVelocity();
        orders.playerAt = player->GetPosition();
        for (const b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
            if (j->GetType() != e_revoluteJoint) continue;
            const auto* hinge = static_cast<const b2RevoluteJoint*>(j);
            orders.motorOn = hinge->IsMotorEnabled();
            orders.motorSpeed = hinge->GetMotorSpeed();
            orders.motorTorque = hinge->GetMaxMotorTorque();
        }
        // A body whose object code moved is placed there at the next step.
        for (eng::Rigidbody2D* rb : physics.bodies) {
            const eng::Transform& t = rb->transform();
            if (!rb->impl().body || t.version() == rb->impl().syncedVersion) continue;
            orders.placed.push_back({keyOf(*rb->impl().body), eng::toB2(eng::planarPosition(t)), eng::planarAngle(t)});
        }
        plan.frames.push_back(orders);
        if (shoot(world, nullptr).form == form) continue;
        plan.changes.emplace_back(f, shoot(world, &plan));
        form = plan.changes.back().second.form;
    }
}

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

// The engine's world on Box2D alone, following the plan.
struct Copy {
    std::unique_ptr<b2World> world;
    std::map<std::string, b2Body*> bodies;
    std::map<std::string, std::string> forms;
    std::string hinges;
    std::string playerKey;
    b2Body* player = nullptr;
    b2Body* sword = nullptr;
    b2RevoluteJoint* hinge = nullptr;
    bool followed = true;  // false when the game changed something the copy cannot follow
    float drift = 0;       // the farthest the character got from where the engine's was
};

void makeFixtures(b2Body& body, const BodyShot& shot) {
    for (const BodyShot::Fixture& f : shot.fixtures) {
        b2FixtureDef def = f.def;
        def.shape = f.shape;
        body.CreateFixture(&def);
    }
    if (shot.def.type == b2_dynamicBody) body.SetMassData(&shot.mass);
}

// Makes the copy what the shot shows: new bodies made, gone ones destroyed, reshaped ones given
// their new fixtures and mass where the game put them; bodies that did not change keep going.
void follow(Copy& c, const WorldShot& shot) {
    std::map<std::string, bool> present;
    for (const BodyShot& b : shot.bodies) present[b.key] = true;
    for (auto it = c.bodies.begin(); it != c.bodies.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second == c.player || it->second == c.sword) c.followed = false;
        c.world->DestroyBody(it->second);
        c.forms.erase(it->first);
        it = c.bodies.erase(it);
    }
    for (const BodyShot& b : shot.bodies) {
        auto it = c.bodies.find(b.key);
        if (it == c.bodies.end()) {
            b2Body* made = c.world->CreateBody(&b.def);
            makeFixtures(*made, b);
            c.bodies[b.key] = made;
            c.forms[b.key] = b.form;
            if (b.key == c.playerKey) c.player = made;
            continue;
        }
        if (c.forms[b.key] == b.form) continue;
        b2Body& body = *it->second;
        if (body.GetType() != b.def.type) body.SetType(b.def.type);
        while (b2Fixture* f = body.GetFixtureList()) body.DestroyFixture(f);
        makeFixtures(body, b);
        body.SetTransform(b.def.position, b.def.angle);
        c.forms[b.key] = b.form;
    }
    std::string hinges;
    for (const HingeShot& h : shot.hinges) hinges += h.a + " " + h.b + ";";
    if (c.hinge && hinges != c.hinges) c.followed = false;
    if (c.hinge) return;
    c.hinges = hinges;
    for (const HingeShot& h : shot.hinges) {
        b2RevoluteJointDef def = h.def;
        def.bodyA = c.bodies[h.a];
        def.bodyB = c.bodies[h.b];
        c.hinge = static_cast<b2RevoluteJoint*>(c.world->CreateJoint(&def));
        if (def.bodyA == c.player || def.bodyB == c.player) c.sword = def.bodyA == c.player ? def.bodyB : def.bodyA;
    }
}

Copy copyWorld(const WorldPlan& plan) {
    Copy c;
    c.world = std::make_unique<b2World>(plan.gravity);
    c.playerKey = plan.player;
    follow(c, plan.start);
    return c;
}

// Box2D alone, told what the game told it, frame by frame: the character's velocity, the
// sword's motor, placements by code and the world's changes (in the frame whose step made them).
RunTimes runBox2D(Copy& c, const WorldPlan& plan) {
    std::size_t nextChange = 0;
    RunTimes r;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        while (nextChange < plan.changes.size() && plan.changes[nextChange].first == f)
            follow(c, plan.changes[nextChange++].second);
        const FrameOrders& orders = plan.frames[static_cast<std::size_t>(f)];
        for (int step = 0; step < orders.steps; ++step) {
            const b2Vec2 v = c.player->GetLinearVelocity();
            const b2Vec2 bounded(std::clamp(v.x, -plan.maxSpeed, plan.maxSpeed), std::min(v.y, plan.maxRiseSpeed));
            if (bounded.x != v.x || bounded.y != v.y) c.player->SetLinearVelocity(bounded);
            c.world->Step(kStep, eng::PhysicsWorld2D::kVelocityIterations, eng::PhysicsWorld2D::kPositionIterations);
        }
        const b2Vec2 apart = c.player->GetPosition() - orders.playerAt;
        c.drift = std::max(c.drift, apart.Length());
        if (f + 1 == kCloseFrames) r.close = threadCpuSeconds() - started;
        c.player->SetLinearVelocity(orders.playerVelocity);
        c.hinge->EnableMotor(orders.motorOn);
        c.hinge->SetMotorSpeed(orders.motorSpeed);
        c.hinge->SetMaxMotorTorque(orders.motorTorque);
        for (const FrameOrders::Placement& p : orders.placed) {
            b2Body* body = c.bodies[p.key];
            body->SetTransform(p.position, p.angle);
            body->SetAwake(true);
        }
    }
    r.whole = threadCpuSeconds() - started;
    return r;
}

void BM_SwordGameFrame(benchmark::State& state) {
    // The game plays the same way every run: what it does to its world is noted once.
    WorldPlan plan;
    recordPlan(plan);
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
        }
        {
            auto engine = openGame();
            physicsRun = runEnginePhysics(*engine, plan);
        }
        const RunTimes box2dRun = runBox2D(copy, plan);
        box2dX = copy.player->GetPosition().x;
        engineTime += engineRun.whole;
        physicsTime += physicsRun;
        box2dTime += box2dRun.whole;
        frameRatios.push_back(engineRun.whole / box2dRun.whole);
        physicsRatios.push_back(physicsRun / box2dRun.whole);
        closeRatios.push_back(engineRun.close / box2dRun.close);
        drift = std::max(drift, copy.drift);
        if (!copy.followed || drift > kSameWay) {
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
    state.counters["world_changes"] = static_cast<double>(plan.changes.size());
    state.counters["box2d_drift"] = drift;
    reportGoal("sword_vs_box2d", median(frameRatios), 1.1);
}

}  // namespace

BENCHMARK(BM_SwordGameFrame)->Unit(benchmark::kMillisecond)->Iterations(15);
