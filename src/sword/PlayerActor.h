#pragma once
// The character's body: it walks while alive and on the ground (or while its sword touches
// something), faces the way it walks and tells its animation whether it moves or hangs on
// its sword in the air.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

namespace R57 {

class PlayerActor : public eng::Behaviour {
public:
    eng::Ref<eng::Rigidbody2D> rigidBody;
    eng::Ref<eng::Collider2D> collider;
    eng::Ref<eng::SpriteAnimator> animator;  // parameters "Move" and "Air"
    eng::Ref<eng::SpriteRenderer> renderer;  // its horizontal flip is the facing
    bool isAlive = false;
    bool isGrounded = true;
    float moveDir = 0;  // the last move direction: -1, 0 or +1

    // Alive at `pos`, dynamic.
    void Init(eng::Vec3 pos);
    // Not alive at `pos`, facing right, kinematic.
    void Reset(eng::Vec3 pos);
    // Walks at the controller's speed in `dir` (-1, 0, +1) when it may steer.
    void Move(float dir);

private:
    eng::Ref<eng::SpriteAnimator> paramsOf_;  // the animator the indices below are of
    int moveParam_ = -1;
    int airParam_ = -1;
};

}  // namespace R57
