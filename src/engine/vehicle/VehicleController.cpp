#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/PhysicsWorld3DImpl.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/RigidbodyImpl.h"
#include "engine/vehicle/WheelRays.h"

namespace eng {

namespace {

constexpr int kWheels = 4;
constexpr int kRearLeft = 2;  // wheels 0 and 1 are the front ones
constexpr float kTwoPi = 2 * kPi;

// Process-wide by design: a pickup raises it for the rest of the run.
float g_touchThrottleFactor = 1.0f;

float approach(float value, float target, float maxDelta) {
    return value + std::clamp(target - value, -maxDelta, maxDelta);
}

bool held(const Input& in, Key a, Key b) { return in.getKey(a) || in.getKey(b); }

// Metres per second along the car's forward axis.
float forwardSpeed(const Rigidbody& chassis, const Transform& car) { return dot(chassis.velocity(), car.forward()); }

// A resting stick drifts a little off its centre.
constexpr float kStickDeadZone = 0.15f;

// The gamepad: the right trigger pulls, the left one reverses, the left stick (or the d-pad)
// steers and B brakes.
struct PadDrive {
    float throttle = 0, steer = 0;
    bool brake = false;
};

PadDrive padDrive(const Input& in) {
    PadDrive d;
    d.throttle = in.padAxis(PadAxis::RightTrigger) - in.padAxis(PadAxis::LeftTrigger);
    const float x = in.padAxis(PadAxis::LeftX);
    d.steer = std::abs(x) < kStickDeadZone ? 0.0f : x;
    if (in.getPadButton(PadButton::DpadLeft)) d.steer = -1;
    if (in.getPadButton(PadButton::DpadRight)) d.steer = 1;
    d.brake = in.getPadButton(PadButton::B);
    return d;
}

}  // namespace

// The vehicle's step inside Bullet's: Bullet's suspension and tyre friction, then the drive.
struct VehicleController::Impl : btActionInterface {
    explicit Impl(VehicleController& o) : owner(o) {}

    VehicleController& owner;
    PhysicsWorld3D* physics = nullptr;
    Ref<Rigidbody> chassis;
    std::unique_ptr<WheelRays> rays;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool actionAdded = false;
    bool warned = false;
    float drive = 0;  // newtons asked of the engine this step

    bool ready() const {
        const Rigidbody* rb = chassis.get();
        return rb && vehicle && rb->impl()->inWorld && !rb->isKinematic();
    }

    void updateAction(btCollisionWorld*, btScalar dt) override {
        if (!ready()) return;
        vehicle->updateVehicle(dt);
        applyDrive(dt);
    }
    void debugDraw(btIDebugDraw*) override {}

    void build(Rigidbody& rb);
    void teardown();
    void attach();
    void detach();
    void layout(const Rigidbody& rb);
    void applyDrive(btScalar dt);
    void coast(btRigidBody& body, const btVector3& forward, btScalar along, btScalar dt);
    bool coasting = false;  // neither throttle nor brake this step

    // What the wheels were last laid out from: most steps nothing changed. Compared bit for bit
    // (the same bits lay the wheels out the same way), which is cheaper than 14 float comparisons.
    struct Tuning {
        float trackWidth, wheelBase, axleHeight, suspensionRest, wheelRadius, suspensionStiffness,
            dampingCompression, dampingRelaxation, frictionSlip, rollInfluence, mass;
        Vec3 centerOfMass;
        bool operator==(const Tuning& o) const { return std::memcmp(this, &o, sizeof(Tuning)) == 0; }
    };
    static_assert(sizeof(Tuning) == 14 * sizeof(float), "no padding, so that bits compare as values");
    std::optional<Tuning> laidOut;
};

namespace {

// Wheel centre at rest, in the object's own space.
Vec3 restCentre(const VehicleController& v, int i) {
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * v.trackWidth;
    const float z = (i < 2 ? 0.5f : -0.5f) * v.wheelBase;
    return {x, v.axleHeight, z};
}

}  // namespace

void VehicleController::Impl::build(Rigidbody& rb) {
    physics = &owner.gameObject().world().engine().subsystem<PhysicsWorld3D>();
    chassis = &rb;
    Rigidbody::Impl& bi = *rb.impl();
    bi.neverSleep = true;
    bi.body->forceActivationState(DISABLE_DEACTIVATION);
    rays = std::make_unique<WheelRays>(physics->impl().dynamics, *bi.body);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, bi.body.get(), rays.get());
    laidOut.reset();
    vehicle->setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < kWheels; ++i)
        vehicle->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), owner.suspensionRest,
                          owner.wheelRadius, tuning, i < 2);
    layout(rb);
    vehicle->resetSuspension();
    attach();
}

void VehicleController::Impl::teardown() {
    detach();
    vehicle.reset();
    rays.reset();
    if (Rigidbody* rb = chassis.get()) rb->impl()->neverSleep = false;
    chassis = nullptr;
}

void VehicleController::Impl::attach() {
    if (actionAdded || !vehicle || !physics) return;
    physics->impl().dynamics.addAction(this);
    actionAdded = true;
}

void VehicleController::Impl::detach() {
    if (!actionAdded) return;
    physics->impl().dynamics.removeAction(this);
    actionAdded = false;
}

// Tuning is read every step, so that it can be changed while driving.
void VehicleController::Impl::layout(const Rigidbody& rb) {
    const VehicleController& v = owner;
    const Tuning now{v.trackWidth,          v.wheelBase,          v.axleHeight,        v.suspensionRest,
                     v.wheelRadius,         v.suspensionStiffness, v.dampingCompression, v.dampingRelaxation,
                     v.frictionSlip,        v.rollInfluence,      rb.mass(),           rb.centerOfMass()};
    if (laidOut == now) return;
    laidOut = now;
    const btVector3 com = toBt(rb.centerOfMass());
    const btScalar mass = std::max(rb.mass(), 1e-3f);
    for (int i = 0; i < kWheels; ++i) {
        btWheelInfo& w = vehicle->getWheelInfo(i);
        const Vec3 top = restCentre(v, i) + Vec3(0, v.suspensionRest, 0);
        w.m_chassisConnectionPointCS = toBt(top) - com;
        w.m_suspensionRestLength1 = v.suspensionRest;
        w.m_maxSuspensionTravelCm = v.suspensionRest * 100;
        w.m_wheelsRadius = v.wheelRadius;
        w.m_suspensionStiffness = v.suspensionStiffness;
        w.m_wheelsDampingCompression = v.dampingCompression;
        w.m_wheelsDampingRelaxation = v.dampingRelaxation;
        w.m_frictionSlip = v.frictionSlip;
        w.m_rollInfluence = v.rollInfluence;
        // Bullet's default (6000 N) would let a heavy car sit on its axles.
        w.m_maxSuspensionForce = mass * 9.81f * 8;
    }
}

// The engine pushes each driven wheel that touches the ground along the ground under it, at
// the height of the centre of mass: a strong push then speeds the car up rather than lifting its
// nose. Each wheel pushes no harder than its grip allows.
void VehicleController::Impl::applyDrive(btScalar dt) {
    btRigidBody& body = *vehicle->getRigidBody();
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 up = basis.getColumn(1);
    const btVector3 forward = basis.getColumn(2);
    const btScalar along = body.getLinearVelocity().dot(forward);
    if (drive == 0) {
        if (coasting) coast(body, forward, along, dt);
        return;
    }
    if (drive > 0 ? along >= owner.maxSpeed : along <= -owner.maxSpeed) return;

    // Pulling the way it already rolls gets the launch boost; pulling against it (a reverse
    // to brake) does not need one.
    const bool launching = (drive > 0) == (along >= 0) || std::abs(along) < 0.5f;
    const btScalar boost =
        launching ? 1 + std::max(owner.launchBoost, 0.0f) *
                            std::clamp(1 - std::abs(along) / std::max(owner.launchSpeed, 0.1f), 0.0f, 1.0f)
                  : 1;
    const int first = owner.allWheelDrive ? 0 : kRearLeft;
    const btScalar share = drive * boost / static_cast<btScalar>(kWheels - first);
    for (int i = first; i < kWheels; ++i) {
        const btWheelInfo& w = vehicle->getWheelInfo(i);
        if (!w.m_raycastInfo.m_isInContact) continue;
        const btVector3& normal = w.m_raycastInfo.m_contactNormalWS;
        btVector3 dir = quatRotate(btQuaternion(up, w.m_steering), forward);
        dir -= normal * normal.dot(dir);
        if (dir.length2() < 1e-6f) continue;
        dir.normalize();
        const btScalar grip = w.m_wheelsSuspensionForce * w.m_frictionSlip;
        const btScalar force = std::clamp(share, -grip, grip);
        btVector3 at = w.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition();
        at -= up * up.dot(at);
        body.applyImpulse(dir * (force * dt), at);
    }
}

// Slows the rolling car along its heading, only while a wheel touches the ground, never past
// standing still.
void VehicleController::Impl::coast(btRigidBody& body, const btVector3& forward, btScalar along, btScalar dt) {
    bool grounded = false;
    for (int i = 0; i < kWheels; ++i) grounded = grounded || vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
    if (!grounded || std::abs(along) < 1e-3f) return;
    const btScalar slow = std::min(std::abs(along), std::max(owner.coastDeceleration, 0.0f) * dt);
    body.applyCentralImpulse(forward * (-std::copysign(slow, along) / body.getInvMass()));
}

VehicleController::VehicleController() : impl_(std::make_unique<Impl>(*this)) {}

VehicleController::~VehicleController() { impl_->teardown(); }

float VehicleController::touchThrottleFactor() { return g_touchThrottleFactor; }

void VehicleController::setTouchThrottleFactor(float f) {
    g_touchThrottleFactor = std::isfinite(f) ? std::max(f, 0.0f) : 1.0f;
}

void VehicleController::setTouchInput(float throttle, float steer, float brake) {
    touchThrottle_ = std::clamp(throttle, -1.0f, 1.0f);
    touchSteer_ = std::clamp(steer, -1.0f, 1.0f);
    touchBrake_ = std::clamp(brake, 0.0f, 1.0f);
}

float VehicleController::speed() const {
    const Rigidbody* rb = impl_->chassis.get();
    if (!rb) rb = gameObject().getComponent<Rigidbody>();
    return rb ? forwardSpeed(*rb, transform()) : 0.0f;
}

int VehicleController::wheelCount() const { return kWheels; }

WheelPose VehicleController::wheelPose(int i) const {
    WheelPose pose;
    if (i < 0 || i >= kWheels) return pose;
    if (!impl_->ready()) {
        const Transform& t = transform();
        pose.position = t.transformPoint(restCentre(*this, i));
        pose.rotation = (t.rotation() * Quat::axisAngle(Vec3::up(), i < 2 ? steerAngle_ : 0.0f)).normalized();
        return pose;
    }
    // As Bullet places a wheel (btRaycastVehicle::updateWheelTransform), without changing it.
    const btWheelInfo& w = impl_->vehicle->getWheelInfo(i);
    const btTransform& body = impl_->vehicle->getRigidBody()->getWorldTransform();
    const btVector3 dir = body.getBasis() * w.m_wheelDirectionCS;
    const btVector3 axle = body.getBasis() * w.m_wheelAxleCS;
    const btVector3 up = -dir;
    const btVector3 fwd = up.cross(axle).normalized();
    btMatrix3x3 frame;
    frame.setValue(-axle.x(), up.x(), fwd.x(), -axle.y(), up.y(), fwd.y(), -axle.z(), up.z(), fwd.z());
    const btMatrix3x3 steer(btQuaternion(up, w.m_steering));
    const btMatrix3x3 spin(btQuaternion(axle, -w.m_rotation));
    btQuaternion q;
    (steer * spin * frame).getRotation(q);
    pose.position = toEng(body * w.m_chassisConnectionPointCS + dir * w.m_raycastInfo.m_suspensionLength);
    pose.rotation = toEng(q);
    pose.grounded = w.m_raycastInfo.m_isInContact;
    return pose;
}

void VehicleController::start() {
    if (impl_->vehicle) return;
    if (Rigidbody* rb = gameObject().getComponent<Rigidbody>()) {
        impl_->build(*rb);
    } else if (!impl_->warned) {
        impl_->warned = true;
        gameObject().world().engine().log().error("VehicleController on \"" + gameObject().path() +
                                                  "\" needs a Rigidbody on the same object");
    }
}

void VehicleController::onEnable() { impl_->attach(); }

void VehicleController::fixedUpdate() {
    Impl& im = *impl_;
    if (im.vehicle && !im.chassis) im.teardown();  // the Rigidbody was destroyed
    if (!im.vehicle) {
        if (Rigidbody* rb = gameObject().getComponent<Rigidbody>()) im.build(*rb);
        else return;
    }
    const Rigidbody& rb = *im.chassis.get();  // built above if it was not
    const float dt = gameObject().world().engine().time().fixedDeltaTime();

    float throttle = 0, steerTarget = 0, brake = 1;
    if (controlEnabled) {
        float keyThrottle = 0, keySteer = 0;
        bool keyBrake = false;
        if (keyboardInput) {
            const Input& in = gameObject().world().engine().input();
            keyThrottle = (held(in, Key::Up, Key::W) ? 1.0f : 0.0f) - (held(in, Key::Down, Key::S) ? 1.0f : 0.0f);
            keySteer = (held(in, Key::Right, Key::D) ? 1.0f : 0.0f) - (held(in, Key::Left, Key::A) ? 1.0f : 0.0f);
            keyBrake = in.getKey(Key::Space);
            const PadDrive pad = padDrive(in);
            if (keyThrottle == 0) keyThrottle = pad.throttle;
            if (keySteer == 0) keySteer = pad.steer;
            keyBrake = keyBrake || pad.brake;
        }
        throttle = keyThrottle != 0 ? keyThrottle : touchThrottle_ * touchThrottleFactor();
        steerTarget = keySteer != 0 ? keySteer : touchSteer_;
        brake = keyBrake ? 1.0f : touchBrake_;
    }
    throttle_ = throttle;
    // Turning in ramps up; letting go (or turning the other way) comes back faster, so that a
    // tap gives a short clean turn.
    const bool returning = std::abs(steerTarget) < std::abs(steer_) || steerTarget * steer_ < 0;
    steer_ = approach(steer_, steerTarget, (returning ? steerReturnSpeed : steerSpeed) * dt);
    const float fade = std::clamp(std::abs(forwardSpeed(rb, transform())) / std::max(steerFadeSpeed, 0.1f), 0.0f, 1.0f);
    steerAngle_ = steer_ * maxSteerAngle * (1 - (1 - std::clamp(fastSteerShare, 0.0f, 1.0f)) * fade);
    im.coasting = throttle == 0 && brake == 0;

    im.layout(rb);
    btRaycastVehicle& v = *im.vehicle;
    for (int i = 0; i < kWheels; ++i) {
        v.setSteeringValue(i < 2 ? steerAngle_ * kDegToRad : 0.0f, i);
        // The engine's push is applied by the drive, not by Bullet's tyre model.
        v.applyEngineForce(0, i);
        v.setBrake(brake * maxBrakeForce, i);
        // Spin only matters modulo a turn; unbounded it would lose precision over a long run.
        btWheelInfo& w = v.getWheelInfo(i);
        w.m_rotation = std::remainder(w.m_rotation, kTwoPi);
    }
    im.drive = throttle_ * maxEngineForce;
}

void VehicleController::onDisable() { impl_->detach(); }

void VehicleController::onDestroy() { impl_->teardown(); }

}  // namespace eng
