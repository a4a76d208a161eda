#pragma once
// Keeps in view what the player must see, on top of the rig's follow and before it each physics
// step: the character whole and clear of the on-screen control row and the top bar, down in a
// pit as high on a wall, however the rig's bounds and its lag would hold it; and once the
// dragon's verdict has begun, the character and the dragon with its line together. It does so
// only through the rig's vertical bounds and what the rig follows, so the follow, the look-ahead
// and the shake work as they always do.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace R57 {

class CameraController;

class CameraFraming : public eng::Behaviour {
public:
    eng::Ref<CameraController> rig;
    eng::Ref<eng::GameObject> character;  // followed outside the verdict
    eng::Ref<eng::GameObject> focus;      // an empty object the rig follows during the verdict
    float view_HalfHeight = 5;            // the camera's half height, world units
    float character_HalfHeight = 0.5;
    float clear_Below = 2.8;  // room under the feet kept free while the control row shows
    float clear_Above = 1.6;  // room over the head kept free for the top bar
    float verdict_ClearBelow = 0.4;  // the control row is hidden during the verdict
    float verdict_Top = 6.6;  // the top of the dragon's line, above the dragon's feet

    void start() override;
    void fixedUpdate() override;

    // The range of the rig's height that shows everything from `low` to `high` with the
    // clearances kept; when the two cannot both be kept, `low` wins.
    struct Span {
        float min, max;
    };
    Span rigSpanShowing(float low, float high, float clearBelow) const;

private:
    void frameCharacter(const eng::Vec3& at);
    void frameVerdict(const eng::Vec3& at, const eng::Vec3& dragon);
    void setVerticalBounds(Span span);
    float baseMinY_ = 0, baseMaxY_ = 0;
};

}  // namespace R57
