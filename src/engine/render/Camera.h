#pragma once
// A camera: perspective for the jeep levels, orthographic for 2D scenes. Given a follow
// target it chases it: it eases towards a point behind and above the target (in the target's
// heading) and looks at the target.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background{0.53f, 0.75f, 0.93f, 1};
    float fogStart = 80.0f;
    float fogEnd = 400.0f;
    bool fog = true;
    int depth = 0;  // higher draws later

    Ref<GameObject> follow;
    Vec3 followOffset{0, 3.2f, -7.5f};  // in the target's heading: up and behind
    Vec3 lookOffset{0, 1.0f, 0};        // the point looked at, above the target's origin
    float followSharpness = 4.0f;       // 1/s: how fast the camera closes the gap

    void update() override;
    // Puts the camera where it is heading at once (after a teleport or a scene start).
    void snapToTarget();

private:
    Vec3 desiredPosition() const;
    bool placed_ = false;
};

}  // namespace eng
