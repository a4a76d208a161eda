#pragma once
// A car on Bullet's raycast vehicle: four wheels with suspension, engine force, brake and
// steering. Needs a Rigidbody on the same object. It drives only while `controlEnabled` is
// on; input comes from the keyboard (arrows and WASD, Space brakes), a gamepad and from
// TouchControls.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

struct WheelPose {
    Vec3 position;
    Quat rotation;
    bool grounded = false;
};

class VehicleController : public Behaviour {
public:
    VehicleController();
    ~VehicleController() override;

    // The control-enable switch.
    bool controlEnabled = false;
    bool keyboardInput = true;

    // Wheel layout in the object's own space.
    float wheelRadius = 0.45f;
    float wheelWidth = 0.35f;
    float trackWidth = 1.7f;   // distance between left and right wheels
    float wheelBase = 2.6f;    // distance between front and rear axles
    float axleHeight = -0.2f;  // wheel centres below the body's origin
    float suspensionRest = 0.35f;
    float suspensionStiffness = 30.0f;
    float dampingRelaxation = 3.0f;
    float dampingCompression = 4.4f;
    float frictionSlip = 2.2f;
    float rollInfluence = 0.08f;

    // Newtons at full throttle, shared by the driven wheels; each wheel pushes no harder than its
    // grip (load times frictionSlip), so a large throttle factor speeds the car up without
    // flipping it.
    float maxEngineForce = 3600.0f;
    // Per wheel at full brake: the most the brake takes from the wheel's rolling in one physics
    // step (newton-seconds), as Bullet's raycast vehicle counts it.
    float maxBrakeForce = 120.0f;
    // Extra push off the mark: the engine force is (1 + launchBoost) times at standstill,
    // falling to itself at launchSpeed (m/s), so that the car answers the pedal at once.
    float launchBoost = 0.6f;
    float launchSpeed = 8.0f;
    // With neither throttle nor brake the car slows by this much (m/s per second), as engine
    // braking and rolling resistance would, instead of rolling on for ever.
    float coastDeceleration = 2.2f;
    float maxSteerAngle = 32.0f;     // degrees
    float steerSpeed = 5.0f;         // full lock per second, turning in
    float steerReturnSpeed = 7.0f;   // full lock per second, back to straight when let go
    // At speed the lock narrows to this share of maxSteerAngle (reached at steerFadeSpeed,
    // m/s), so that a held key does not swing the car round.
    float fastSteerShare = 0.55f;
    float steerFadeSpeed = 22.0f;
    bool allWheelDrive = false;      // otherwise the rear wheels drive
    float maxSpeed = 60.0f;          // metres per second; the engine stops pulling beyond it

    // Inputs in -1..1 (throttle below 0 reverses), brake 0..1; held until changed.
    void setTouchInput(float throttle, float steer, float brake);
    float throttle() const { return throttle_; }
    float steering() const { return steer_; }
    float speed() const;  // metres per second along the body's forward axis

    // Wheels in order front left, front right, rear left, rear right; pose in world space,
    // spin and steering included, for the renderer.
    int wheelCount() const;
    WheelPose wheelPose(int i) const;

    // Process-wide: touch throttle is multiplied by it. 1 at start.
    static float touchThrottleFactor();
    static void setTouchThrottleFactor(float f);

    void start() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    struct Impl;

private:
    float touchThrottle_ = 0, touchSteer_ = 0, touchBrake_ = 0;
    float throttle_ = 0, steer_ = 0, steerAngle_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
