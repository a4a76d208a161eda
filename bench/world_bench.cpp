// A benchmark world that other engines can build too: a car on a rolling height grid, driven by
// a bot from one trigger zone to the next, 120 s at 50 Hz. The same world is stepped twice in
// one run: through the engine (objects, components, the frame) and on Bullet alone, set up the
// way the engine sets Bullet up. Both report simulated seconds per wall-clock second, over the
// first 20 s (before the car may roll over in engines that are less steady) and over the whole
// run, and their ratio says what the engine adds to Bullet. A second run adds 4,000 static
// props (boxes the route never meets) to both: scenery that never moves should cost nothing.
// Each run prints where both cars ended and how many zones they reached; the runs count only
// when the two drove the same route.
//
// The world:
// - a 129 x 129 height grid, h = 0.6 sin(0.35 x) cos(0.27 z) at integer grid coordinates x, z
//   counted from the grid's centre, cells scaled 2 x 1 x 2, its centre at the origin;
// - a 1,500 kg raycast car, a box body of half-extents 1 x 0.5 x 2, starting at (0, 2, 0);
//   wheels at (+-0.9, -0.3, +-1.4), radius 0.4, suspension travel 0.3, stiffness 40, friction
//   slip 2.5; 4,000 N of engine force shared by the four wheels; plain handling: the steering
//   turns at 3 full locks per second both ways, its lock is 32 degrees at any speed, and the
//   engine force is the same off the mark as at speed (the engine's car is set so);
// - five sphere triggers of radius 4 at (30, 1, 30), (-40, 1, 60), (-60, 1, -50), (50, 1, -70)
//   and (0, 1, 0), visited in turn: the bot steers toward the next one at full throttle.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Boot.h"
#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelRays.h"

namespace {

constexpr int kGrid = 129;
constexpr float kCell = 2;
constexpr float kStep = 0.02f;
constexpr int kSteps = 6000;       // 120 s
constexpr int kFirstSteps = 1000;  // 20 s
constexpr float kMass = 1500;
constexpr float kHalfWidth = 1, kHalfHeight = 0.5f, kHalfLength = 2;
constexpr float kWheelX = 0.9f, kWheelY = -0.3f, kWheelZ = 1.4f;
constexpr float kWheelRadius = 0.4f, kTravel = 0.3f, kStiffness = 40, kSlip = 2.5f, kEngineForce = 4000;
// What the engine's car has unless told otherwise.
constexpr float kDampingRelaxation = 3.0f, kDampingCompression = 4.4f, kRollInfluence = 0.08f;
constexpr float kMaxSteerDegrees = 32, kSteerSpeed = 3, kMaxSpeed = 60, kAngularDrag = 0.05f;
constexpr float kFriction = 0.6f;
constexpr float kTriggerRadius = 4;
// How far apart the two cars may end (after 22 zones, 120 s): float rounding, not another route.
constexpr float kSameEnd = 1;
const std::array<std::array<float, 3>, 5> kTargets{{{30, 1, 30}, {-40, 1, 60}, {-60, 1, -50}, {50, 1, -70}, {0, 1, 0}}};

// Scenery that never moves: boxes 1 x 2 x 1 on a lattice in the band outside the bot's route
// (beyond 90 units from the centre on either axis), `count` of them.
std::vector<std::array<float, 3>> propPlaces(int count) {
    std::vector<std::array<float, 3>> out;
    for (int i = 0; static_cast<int>(out.size()) < count && i < 200 * 200; ++i) {
        const float x = -120 + 1.2f * static_cast<float>(i % 200), z = -120 + 1.2f * static_cast<float>(i / 200);
        if (std::fabs(x) > 90 || std::fabs(z) > 90) out.push_back({x, 3, z});
    }
    return out;
}
constexpr float kPropHalf[3] = {0.5f, 1, 0.5f};

std::vector<float> gridHeights() {
    std::vector<float> h;
    h.reserve(kGrid * kGrid);
    const int half = kGrid / 2;
    for (int z = -half; z <= half; ++z)
        for (int x = -half; x <= half; ++x)
            h.push_back(0.6f * std::sin(0.35f * static_cast<float>(x)) * std::cos(0.27f * static_cast<float>(z)));
    return h;
}

// The bot: full throttle, steering in proportion to the angle to the target, full lock beyond
// about 35 degrees. Positive steering turns right (toward +x when facing +z).
float steerToward(float fx, float fz, float px, float pz, const std::array<float, 3>& target) {
    const float dx = target[0] - px, dz = target[2] - pz;
    const float angle = std::atan2(fz * dx - fx * dz, fx * dx + fz * dz);
    return std::clamp(angle / 0.6f, -1.0f, 1.0f);
}

struct RunFigures {
    double firstWall = 0, wholeWall = 0;
    double wholeCpu = 0;  // this thread's processor time: steadier on a busy machine
    int visited = 0;
    std::array<float, 3> end{};  // where the car is at the end
};


// ---- Through the engine ---------------------------------------------------------------------

class Bot : public eng::Behaviour {
public:
    eng::VehicleController* drive = nullptr;
    eng::Collider* zones[kTargets.size()] = {};
    int next = 0;
    int visited = 0;

    void fixedUpdate() override {
        const eng::Vec3 f = transform().forward(), p = transform().position();
        drive->setTouchInput(1, steerToward(f.x, f.z, p.x, p.z, kTargets[next]), 0);
    }
    void onTriggerEnter(eng::Collider& zone) override {
        if (&zone != zones[next]) return;
        ++visited;
        next = (next + 1) % static_cast<int>(kTargets.size());
    }
};

RunFigures runEngine(int props) {
    auto engine = startEngine();
    for (const auto& p : propPlaces(props)) {
        eng::GameObject& prop = eng::createObject("Prop");
        prop.transform().setPosition({p[0], p[1], p[2]});
        prop.addComponent<eng::BoxCollider>().size = {2 * kPropHalf[0], 2 * kPropHalf[1], 2 * kPropHalf[2]};
    }
    eng::GameObject& ground = eng::createObject("Ground");
    auto& grid = ground.addComponent<eng::TerrainCollider>();
    grid.columns = grid.rows = kGrid;
    grid.cellSize = kCell;
    grid.heights = gridHeights();

    eng::GameObject& car = eng::createObject("Car");
    car.transform().setPosition({0, 2, 0});
    car.addComponent<eng::Rigidbody>().setMass(kMass);
    car.addComponent<eng::BoxCollider>().size = {2 * kHalfWidth, 2 * kHalfHeight, 2 * kHalfLength};
    // The bot steers before the car reads its input in the same step, as on Bullet alone.
    auto& bot = car.addComponent<Bot>();
    auto& drive = car.addComponent<eng::VehicleController>();
    drive.controlEnabled = true;
    drive.keyboardInput = false;
    drive.allWheelDrive = true;
    drive.wheelRadius = kWheelRadius;
    drive.trackWidth = 2 * kWheelX;
    drive.wheelBase = 2 * kWheelZ;
    drive.axleHeight = kWheelY;
    drive.suspensionRest = kTravel;
    drive.suspensionStiffness = kStiffness;
    drive.frictionSlip = kSlip;
    drive.maxEngineForce = kEngineForce;
    drive.maxSpeed = kMaxSpeed;
    // The world's plain handling: no launch boost, one steering rate, the full lock at any speed.
    drive.launchBoost = 0;
    drive.steerSpeed = drive.steerReturnSpeed = kSteerSpeed;
    drive.maxSteerAngle = kMaxSteerDegrees;
    drive.fastSteerShare = 1;
    drive.dampingRelaxation = kDampingRelaxation;
    drive.dampingCompression = kDampingCompression;
    drive.rollInfluence = kRollInfluence;
    bot.drive = &drive;
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        eng::GameObject& zone = eng::createObject("Zone");
        zone.transform().setPosition({kTargets[i][0], kTargets[i][1], kTargets[i][2]});
        auto& sphere = zone.addComponent<eng::SphereCollider>();
        sphere.radius = kTriggerRadius;
        sphere.setTrigger(true);
        bot.zones[i] = &sphere;
    }

    // Set-up outside the timing, as on Bullet alone: the starts (the car is built in its
    // start) in a frame without a physics step, then the shapes.
    engine->frame(0);
    engine->subsystem<eng::PhysicsWorld3D>().refresh();

    RunFigures r;
    const double cpuStarted = threadCpuSeconds();
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        engine->frame(kStep);
        if (i + 1 == kFirstSteps)
            r.firstWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    r.wholeWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    r.wholeCpu = threadCpuSeconds() - cpuStarted;
    r.visited = bot.visited;
    const eng::Vec3 end = car.transform().position();
    r.end = {end.x, end.y, end.z};
    return r;
}

// ---- On Bullet alone ------------------------------------------------------------------------

// The raycast vehicle's step and the engine's drive: each touching wheel pushes along the ground
// at the height of the centre of mass, no harder than its grip.
struct Car : btActionInterface {
    btRaycastVehicle* vehicle = nullptr;
    float drive = 0;
    void updateAction(btCollisionWorld*, btScalar dt) override {
        vehicle->updateVehicle(dt);
        btRigidBody& body = *vehicle->getRigidBody();
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        const btVector3 up = basis.getColumn(1), forward = basis.getColumn(2);
        if (body.getLinearVelocity().dot(forward) >= kMaxSpeed) return;
        const btScalar share = drive / 4;
        for (int i = 0; i < 4; ++i) {
            const btWheelInfo& w = vehicle->getWheelInfo(i);
            if (!w.m_raycastInfo.m_isInContact) continue;
            const btVector3& normal = w.m_raycastInfo.m_contactNormalWS;
            btVector3 dir = quatRotate(btQuaternion(up, w.m_steering), forward);
            dir -= normal * normal.dot(dir);
            if (dir.length2() < 1e-6f) continue;
            dir.normalize();
            const btScalar grip = w.m_wheelsSuspensionForce * w.m_frictionSlip;
            btVector3 at = w.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition();
            at -= up * up.dot(at);
            body.applyImpulse(dir * (std::clamp(share, -grip, grip) * dt), at);
        }
    }
    void debugDraw(btIDebugDraw*) override {}
};

RunFigures runBullet(int props) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);

    std::vector<float> heights = gridHeights();
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    btHeightfieldTerrainShape groundShape(kGrid, kGrid, heights.data(), *lo, *hi, 1, false);
    groundShape.setLocalScaling(btVector3(kCell, 1, kCell));
    groundShape.buildAccelerator();
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape));
    ground.setFriction(kFriction);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f * (*lo + *hi), 0)));
    world.addRigidBody(&ground, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);

    // As the engine adds a static collider: a body of no mass, with the friction it has unless told.
    btBoxShape propShape(btVector3(kPropHalf[0], kPropHalf[1], kPropHalf[2]));
    std::vector<std::unique_ptr<btRigidBody>> propBodies;
    for (const auto& p : propPlaces(props)) {
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &propShape));
        body->setFriction(kFriction);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1], p[2])));
        world.addRigidBody(body.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        propBodies.push_back(std::move(body));
    }

    btBoxShape chassisShape(btVector3(kHalfWidth, kHalfHeight, kHalfLength));
    btVector3 lo3, hi3;
    chassisShape.getAabb(btTransform::getIdentity(), lo3, hi3);
    const btVector3 l = hi3 - lo3;
    const btVector3 inertia((l.y() * l.y() + l.z() * l.z()) / 12, (l.x() * l.x() + l.z() * l.z()) / 12,
                            (l.x() * l.x() + l.y() * l.y()) / 12);
    btRigidBody chassis(btRigidBody::btRigidBodyConstructionInfo(kMass, nullptr, &chassisShape, inertia * kMass));
    chassis.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 2, 0)));
    chassis.setInterpolationWorldTransform(chassis.getWorldTransform());
    chassis.setDamping(0, std::clamp(1.0f - std::pow(1.0f + kStep * kAngularDrag, -1.0f / kStep), 0.0f, 1.0f));
    chassis.setFriction(kFriction);
    chassis.forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&chassis, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);

    btSphereShape zoneShape(kTriggerRadius);
    std::vector<std::unique_ptr<btCollisionObject>> zones;
    for (const auto& t : kTargets) {
        auto zone = std::make_unique<btCollisionObject>();
        zone->setCollisionShape(&zoneShape);
        zone->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(t[0], t[1], t[2])));
        zone->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
        zone->forceActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(zone.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        zones.push_back(std::move(zone));
    }

    eng::WheelRays rays(world, chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    btRaycastVehicle vehicle(tuning, &chassis, &rays);
    vehicle.setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        const btVector3 top((i % 2 == 0 ? -1 : 1) * kWheelX, kWheelY + kTravel, (i < 2 ? 1 : -1) * kWheelZ);
        btWheelInfo& w = vehicle.addWheel(top, btVector3(0, -1, 0), btVector3(-1, 0, 0), kTravel, kWheelRadius, tuning, i < 2);
        w.m_maxSuspensionTravelCm = kTravel * 100;
        w.m_suspensionStiffness = kStiffness;
        w.m_wheelsDampingCompression = kDampingCompression;
        w.m_wheelsDampingRelaxation = kDampingRelaxation;
        w.m_frictionSlip = kSlip;
        w.m_rollInfluence = kRollInfluence;
        w.m_maxSuspensionForce = kMass * 9.81f * 8;
    }
    vehicle.resetSuspension();
    Car car;
    car.vehicle = &vehicle;
    world.addAction(&car);

    RunFigures r;
    int next = 0;
    bool inside = false;
    float steer = 0;
    const double cpuStarted = threadCpuSeconds();
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        const btTransform& pose = chassis.getWorldTransform();
        const btVector3 f = pose.getBasis().getColumn(2), p = pose.getOrigin();
        const float target = steerToward(f.x(), f.z(), p.x(), p.z(), kTargets[next]);
        steer += std::clamp(target - steer, -kSteerSpeed * kStep, kSteerSpeed * kStep);
        for (int w = 0; w < 4; ++w) {
            vehicle.setSteeringValue(w < 2 ? steer * kMaxSteerDegrees * SIMD_RADS_PER_DEG : 0.0f, w);
            vehicle.applyEngineForce(0, w);
            vehicle.setBrake(0, w);
            btWheelInfo& info = vehicle.getWheelInfo(w);
            info.m_rotation = std::remainder(info.m_rotation, SIMD_2_PI);
        }
        car.drive = kEngineForce;
        world.stepSimulation(kStep, 0);
        // Entering the next zone: a manifold with a point between the chassis and the zone.
        bool touching = false;
        for (int m = 0; m < dispatcher.getNumManifolds() && !touching; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            touching = manifold->getNumContacts() > 0 && ((a == &chassis && b == zones[next].get()) ||
                                                          (b == &chassis && a == zones[next].get()));
        }
        if (touching && !inside) {
            ++r.visited;
            next = (next + 1) % static_cast<int>(kTargets.size());
        }
        inside = touching;
        if (i + 1 == kFirstSteps)
            r.firstWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    r.wholeWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    r.wholeCpu = threadCpuSeconds() - cpuStarted;
    const btVector3 end = chassis.getWorldTransform().getOrigin();
    r.end = {end.x(), end.y(), end.z()};
    world.removeAction(&car);
    for (auto& zone : zones) world.removeCollisionObject(zone.get());
    world.removeRigidBody(&chassis);
    world.removeRigidBody(&ground);
    for (auto& body : propBodies) world.removeRigidBody(body.get());
    return r;
}

void BM_BenchmarkWorld(benchmark::State& state) {
    const int props = static_cast<int>(state.range(0));
    RunFigures engine, bullet;
    std::vector<double> cpuRatios;
    for (auto _ : state) {
        // Alternated, so that both see the same machine load.
        const RunFigures e = runEngine(props);
        const RunFigures b = runBullet(props);
        engine.firstWall += e.firstWall;
        engine.wholeWall += e.wholeWall;
        engine.wholeCpu += e.wholeCpu;
        bullet.firstWall += b.firstWall;
        bullet.wholeWall += b.wholeWall;
        bullet.wholeCpu += b.wholeCpu;
        engine.visited = e.visited;
        bullet.visited = b.visited;
        std::printf("world props=%d engine zones=%d end=(%.3f, %.3f, %.3f)  bullet zones=%d end=(%.3f, %.3f, %.3f)\n",
                    props, e.visited, e.end[0], e.end[1], e.end[2], b.visited, b.end[0], b.end[1], b.end[2]);
        cpuRatios.push_back(e.wholeCpu / b.wholeCpu);
        // Both sides must have done the same work: the same route, to the same place.
        const float apart = std::hypot(e.end[0] - b.end[0], e.end[1] - b.end[1], e.end[2] - b.end[2]);
        if (e.visited != b.visited || apart > kSameEnd) {
            state.SkipWithError("the engine's car and Bullet's took different routes");
            return;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    const double first = kFirstSteps * kStep * runs, whole = kSteps * kStep * runs;
    state.counters["engine_sim_per_s_20s"] = first / engine.firstWall;
    state.counters["engine_sim_per_s_120s"] = whole / engine.wholeWall;
    state.counters["bullet_sim_per_s_20s"] = first / bullet.firstWall;
    state.counters["bullet_sim_per_s_120s"] = whole / bullet.wholeWall;
    // Wall time of an engine step over that of a Bullet step.
    state.counters["step_ratio_20s"] = engine.firstWall / bullet.firstWall;
    state.counters["step_ratio_120s"] = engine.wholeWall / bullet.wholeWall;
    // Processor time, run by run: the median.
    state.counters["step_cpu_ratio_120s"] = median(cpuRatios);
    state.counters["engine_zones"] = engine.visited;
    state.counters["bullet_zones"] = bullet.visited;
    if (props == 0) reportGoal("world_vs_bullet", median(cpuRatios), 1.03);
    else reportGoal("static_props_vs_bullet", median(cpuRatios), 1.1);
}
BENCHMARK(BM_BenchmarkWorld)->ArgName("props")->Arg(0)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
