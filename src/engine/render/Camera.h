#pragma once
// A camera: perspective for the jeep levels, orthographic for 2D scenes. Given a follow
// target it chases it: it eases towards a point behind and above the target (in the target's
// heading) and looks at the target. With `keepOutOfScenery` it never goes into the fixed
// scenery (ground, walls, rocks): every frame one sphere is cast from the point it looks at
// towards the place it wants, and the camera pulls in at once to where the sphere stops, then
// eases back out when the way clears.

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
    bool keepOutOfScenery = false;
    float sceneryClearance = 0.6f;      // radius of the cast sphere, more than the near plane's reach
    float easeOutSharpness = 1.5f;      // 1/s: how fast it backs out again once the way is clear

    // Whether the eye is inside the scenery, or the scenery stands between it and the point it
    // looks at: the view then shows the inside of something instead of the target.
    bool insideScenery() const;
    // Where a world point falls in a perspective view of width/height `aspect`: x and y from 0
    // to 1 across the view (origin bottom left), z the distance in front of the eye (negative
    // behind it, where x and y are mirrored).
    Vec3 viewportPoint(Vec3 world, float aspect) const;

    void update() override;
    // Puts the camera where it is heading at once (after a teleport or a scene start).
    void snapToTarget();

private:
    Vec3 desiredPosition() const;
    Vec3 focus() const;
    // The eye on the way from the focus to `wanted`, clear of the scenery.
    Vec3 clearOfScenery(Vec3 wanted, float dt);
    bool placed_ = false;
    Vec3 wanted_;
    float reach_ = 0;  // distance from the focus the eye is allowed, pulled in by the cast
};

}  // namespace eng
