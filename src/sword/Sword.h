#pragma once
// The character's sword: a blade on a body of its own, hinged to the character and turned by
// the hinge's motor. It grows by one form at the end of a stage: a longer collider, 0.25 kg
// more, the next sprite, the centre of mass at mid-blade. A contact shows the hit effect,
// sounds at most once per `hitSFXDelay`, and keeps `isHit` for as long.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace R57 {

class Sword : public eng::Behaviour {
public:
    static constexpr float kMassPerForm = 0.25f;  // kg
    static constexpr const char* kGrowthLine = "我把你的剑做得更长了";

    std::vector<eng::SpriteRef> sword_Sprites;      // one per form: their count is the number of forms
    eng::Ref<eng::HingeJoint2D> sword_Joint;        // on the sword's body, to the character
    eng::Ref<eng::SpriteRenderer> sword_Renderer;
    eng::Ref<eng::GameObject> sword_Collider;       // its local y scale is the blade's length
    eng::Ref<eng::GameObject> sword_End;            // marker at the tip
    eng::Ref<eng::GameObject> sword_Particle;       // the hit effect
    int length = 1;                                 // current form, from 1
    bool isHit = false;
    float hitSFXDelay = 0.25f;  // seconds
    float hitSFXTimer = 0;

    bool isLastForm() const { return length >= static_cast<int>(sword_Sprites.size()); }

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(const eng::Collision2D& collision) override;
    void onCollisionStay2D(const eng::Collision2D& collision) override;

    // Degrees per second; 0 switches the motor off and lets the blade swing free. The torque
    // limit is |speed| x 0.5.
    void SetMotorSpeed(float speed);
    void Grow();
    // Back to the rest pose, and to the first form for a new game. The body's mass becomes the
    // first form's plus 0.25 per form above it, however often it is reset.
    void Reset(bool newGame);
    // Places the sprite and the centre of mass for the current form.
    void UpdateSwordState();

private:
    eng::Rigidbody2D* body() const;
    void applyLength();
    void touched();
    float firstFormMass_ = 0;
};

}  // namespace R57
