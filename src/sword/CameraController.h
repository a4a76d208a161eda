#pragma once
// The camera rig of the sword game. Every physics step it eases after its follow target, a
// little ahead of it along the target's right direction, held inside a box of bounds; the
// camera object inside the rig jitters around its rest offset while a shake runs. Both run
// in the physics step and allocate nothing.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace R57 {

class CameraController : public eng::Behaviour {
public:
    static eng::Ref<CameraController> Instance;

    eng::Ref<eng::GameObject> camera;         // the scene's main camera when not set
    eng::Ref<eng::GameObject> follow_Target;  // when absent the rig stays where it is
    float follow_Rate = 3;                    // per second
    float lookAhead_Offset = 0;               // world units aimed at ahead of the target
    float max_LookAhead = 5;                  // the aim is clamped to +-this
    float lookAhead_LerpRate = 3;             // per second
    bool camera_Shake = true;
    float shake_Decay = 1;       // per second, applied once when a shake runs out
    float shake_Duration = 0;    // seconds left
    float shake_Intensity = 0;   // radius of the offset, world units
    eng::Vec3 minBounds{0, 0, 0};
    eng::Vec3 maxBounds{0, 0, 0};
    eng::Vec3 minBounds_Offset{0, -1, 0};
    eng::Vec3 origin_Pos{0, 0, 0};  // the camera object's local rest position, taken when created
    float lookAhead = 0;

    void awake() override;
    void fixedUpdate() override;

    // Starts or extends a shake: the longer duration wins; the stronger intensity wins unless
    // `forceIntensity` sets it outright. Nothing happens while `camera_Shake` is false.
    void Shake(float duration, float intensity, bool forceIntensity);
    // The rig's next position: a step of `t` (0..1) from where it is towards the aim, clamped
    // into minBounds + minBounds_Offset .. maxBounds.
    eng::Vec3 CalculateFollowPos(float t);

private:
    // Counts the shake down and returns this step's offset (zero when there is none).
    eng::Vec3 ShakeStep(float dt);
    float random01();

    std::uint32_t randomState_ = 0x2545F491u;
};

}  // namespace R57
