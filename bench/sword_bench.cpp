// The sword game's headless frame: the screen and the course loaded, the character walking
// right and swinging its sword (one second on, one off), 20 s of 60 Hz frames. The same bodies,
// fixtures and hinge, copied out of the engine's 2D world once play has begun, are then stepped
// on Box2D alone under the same control and rules (walking speed set every frame while the
// feet are on the ground or the blade touched something in the last quarter second, the motor
// switched at the same times, 0.02 s steps from the same frame clock). A third run steps the
// engine's 2D physics alone (its step and contact reports, the game's hooks keeping the ground
// and hit states), without the rest of the frame. All report microseconds of this thread's
// processor time per frame; the ratios, taken run by run and their median reported, say what
// the engine's whole frame, and its physics alone, add to Box2D.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <vector>

#include "Boot.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/Rigidbody2DImpl.h"
#include "sword/ControlUI.h"
#include "sword/MainMgr.h"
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

bool swinging(int frame) { return (frame / 60) % 2 == 0; }

std::unique_ptr<eng::Engine> openGame() {
    auto engine = startEngine();
    boot(*engine, "Main");
    for (int i = 0; i < 10; ++i) engine->frame(kFrame);
    R57::MainMgr::Instance->Game_Play();
    for (int i = 0; i < 60; ++i) engine->frame(kFrame);
    return engine;
}

double runEngine(eng::Engine& engine) {
    R57::ControlUI& controls = *R57::PlayerController::Instance->control;
    controls.MoveRight = true;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        controls.SwordRight = swinging(f);
        engine.frame(kFrame);
    }
    return threadCpuSeconds() - started;
}

// The engine's 2D physics alone, stepped directly, with the game's own contact hooks keeping
// the ground and hit states, and the same rules applied through the components.
double runEnginePhysics(eng::Engine& engine) {
    eng::PhysicsWorld2D& physics = engine.subsystem<eng::PhysicsWorld2D>();
    R57::PlayerActor& player = *R57::PlayerController::Instance->player;
    R57::Sword& sword = *R57::PlayerController::Instance->sword;
    eng::Rigidbody2D& body = *player.rigidBody;
    double accumulator = 0;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        sword.hitSFXTimer -= static_cast<float>(kFrame);
        if (player.isGrounded || sword.hitSFXTimer > 0) body.setVelocity({kWalk, body.velocity().y});
        sword.SetMotorSpeed(swinging(f) ? kMotorSpeed : 0);
        accumulator += kFrame;
        while (accumulator + 1e-7 >= kStep) {
            accumulator -= kStep;
            physics.fixedStep(kStep);
        }
    }
    return threadCpuSeconds() - started;
}

// A copy of the engine's Box2D world: bodies with their placement, motion and mass, fixtures
// with their shapes and surfaces, revolute joints with their motors.
struct Copy {
    std::unique_ptr<b2World> world;
    b2Body* player = nullptr;
    b2Body* sword = nullptr;
    b2RevoluteJoint* hinge = nullptr;
};

// The game's rules on Box2D's own contact lists: the feet's sensor on solid ground, and the
// blade touching anything solid within the last quarter second.
bool grounded(const b2Body& player) {
    for (const b2ContactEdge* e = player.GetContactList(); e; e = e->next) {
        const b2Contact& c = *e->contact;
        if (!c.IsTouching()) continue;
        const b2Fixture* a = c.GetFixtureA();
        const b2Fixture* b = c.GetFixtureB();
        const b2Fixture* mine = a->GetBody() == &player ? a : b;
        const b2Fixture* other = mine == a ? b : a;
        if (mine->IsSensor() && !other->IsSensor() && other->GetBody()->GetType() == b2_staticBody) return true;
    }
    return false;
}

bool bladeTouches(const b2Body& sword) {
    for (const b2ContactEdge* e = sword.GetContactList(); e; e = e->next)
        if (e->contact->IsTouching() && !e->contact->GetFixtureA()->IsSensor() && !e->contact->GetFixtureB()->IsSensor())
            return true;
    return false;
}

Copy copyWorld(b2World& from, const b2Body* player) {
    Copy c;
    c.world = std::make_unique<b2World>(from.GetGravity());
    std::map<const b2Body*, b2Body*> made;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        b2Body* nb = c.world->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            nb->CreateFixture(&fd);
        }
        if (def.type == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            nb->SetMassData(&md);
        }
        made[b] = nb;
        if (b == player) c.player = nb;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_revoluteJoint) continue;
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        def.bodyA = made[r->GetBodyA()];
        def.bodyB = made[r->GetBodyB()];
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.collideConnected = r->GetCollideConnected();
        def.enableMotor = r->IsMotorEnabled();
        def.motorSpeed = r->GetMotorSpeed();
        def.maxMotorTorque = r->GetMaxMotorTorque();
        c.hinge = static_cast<b2RevoluteJoint*>(c.world->CreateJoint(&def));
        c.sword = def.bodyA == c.player ? def.bodyB : def.bodyA;
    }
    return c;
}

double runBox2D(Copy& c) {
    double accumulator = 0;
    float hitTimer = 0;
    const double started = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        hitTimer = bladeTouches(*c.sword) ? kHitTime : hitTimer - static_cast<float>(kFrame);
        if (grounded(*c.player) || hitTimer > 0) c.player->SetLinearVelocity({kWalk, c.player->GetLinearVelocity().y});
        const bool on = swinging(f);
        c.hinge->EnableMotor(on);
        if (on) {
            // The character is the hinge's second body: the sword turns against its sense.
            c.hinge->SetMotorSpeed(kMotorSpeed * b2_pi / 180);
            c.hinge->SetMaxMotorTorque(kMotorTorque);
        }
        accumulator += kFrame;
        while (accumulator + 1e-7 >= kStep) {
            accumulator -= kStep;
            c.world->Step(kStep, eng::PhysicsWorld2D::kVelocityIterations, eng::PhysicsWorld2D::kPositionIterations);
        }
    }
    return threadCpuSeconds() - started;
}

void BM_SwordGameFrame(benchmark::State& state) {
    double engineTime = 0, physicsTime = 0, box2dTime = 0;
    std::vector<double> frameRatios, physicsRatios;
    float engineX = 0, box2dX = 0;
    for (auto _ : state) {
        Copy copy;
        double engineRun = 0, physicsRun = 0;
        {
            auto engine = openGame();
            b2World& world = engine->subsystem<eng::PhysicsWorld2D>().impl().world;
            const b2Body* player = R57::PlayerController::Instance->player->rigidBody->impl().body;
            copy = copyWorld(world, player);
            // Alternated within one iteration, so that all see the same machine load.
            engineRun = runEngine(*engine);
            engineX = R57::PlayerController::Instance->player->transform().position().x;
        }
        {
            auto engine = openGame();
            physicsRun = runEnginePhysics(*engine);
        }
        const double box2dRun = runBox2D(copy);
        box2dX = copy.player->GetPosition().x;
        engineTime += engineRun;
        physicsTime += physicsRun;
        box2dTime += box2dRun;
        frameRatios.push_back(engineRun / box2dRun);
        physicsRatios.push_back(physicsRun / box2dRun);
    }
    const double frames = kFrames * static_cast<double>(state.iterations());
    state.counters["engine_us_per_frame"] = 1e6 * engineTime / frames;
    state.counters["engine_physics_us_per_frame"] = 1e6 * physicsTime / frames;
    state.counters["box2d_us_per_frame"] = 1e6 * box2dTime / frames;
    state.counters["engine_over_box2d"] = median(frameRatios);
    state.counters["engine_physics_over_box2d"] = median(physicsRatios);
    // Where each character got to: both runs really walk and climb.
    state.counters["engine_end_x"] = engineX;
    state.counters["box2d_end_x"] = box2dX;
    reportGoal("sword_vs_box2d", median(frameRatios), 1.1);
}

}  // namespace

BENCHMARK(BM_SwordGameFrame)->Unit(benchmark::kMillisecond)->Iterations(15);
