#include "sword/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "sword/MathUtils.h"

namespace R57 {

eng::Ref<CameraController> CameraController::Instance;

namespace {
eng::GameObject* sceneMainCamera() {
    if (eng::GameObject* tagged = eng::world().findWithTag("MainCamera")) return tagged;
    if (eng::Camera* any = eng::world().findObjectOfType<eng::Camera>()) return &any->gameObject();
    return nullptr;
}
}  // namespace

void CameraController::awake() {
    if (Instance) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    if (!camera) camera = sceneMainCamera();
    if (camera) origin_Pos = camera->transform().localPosition();
}

[[gnu::hot]] void CameraController::fixedUpdate() {
    const float dt = eng::time().fixedDeltaTime();
    if (follow_Target) {
        const float aim = MathUtils::Clamp(lookAhead_Offset, -max_LookAhead, max_LookAhead);
        lookAhead = MathUtils::Lerp(lookAhead, aim, dt * lookAhead_LerpRate);
        // A camera at rest is left alone: a write would have everything under it look again.
        const eng::Vec3 follow = CalculateFollowPos(dt * follow_Rate);
        if (!(follow == transform().position())) transform().setPosition(follow);
    }
    const eng::Vec3 local = origin_Pos + ShakeStep(dt);
    if (camera && !(camera->transform().localPosition() == local)) camera->transform().setLocalPosition(local);
}

[[gnu::hot]] eng::Vec3 CameraController::CalculateFollowPos(float t) {
    eng::Vec3 aim = transform().position();
    if (follow_Target) {
        const eng::Transform& target = follow_Target->transform();
        aim = target.position() + target.right() * lookAhead;
    }
    const eng::Vec3 p = MathUtils::Lerp(transform().position(), aim, t);
    return MathUtils::ClampVector(p, minBounds + minBounds_Offset, maxBounds);
}

void CameraController::Shake(float duration, float intensity, bool forceIntensity) {
    if (!camera_Shake) return;
    shake_Duration = std::max(shake_Duration, duration);
    shake_Intensity = forceIntensity ? intensity : std::max(shake_Intensity, intensity);
}

[[gnu::hot]] eng::Vec3 CameraController::ShakeStep(float dt) {
    if (shake_Duration <= 0) return {};
    shake_Duration -= dt;
    // What is left of the intensity stays stored, so a later weaker request keeps it.
    if (shake_Duration <= 0) shake_Intensity = MathUtils::Lerp(shake_Intensity, 0, dt * shake_Decay);
    if (shake_Intensity <= 0.1f) return {};
    // A point spread evenly over the unit disc.
    const float radius = std::sqrt(random01()) * shake_Intensity;
    const float angle = random01() * 2 * eng::kPi;
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

float CameraController::random01() {
    // xorshift32: a few bits of jitter need no more, and it neither locks nor allocates.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace R57
