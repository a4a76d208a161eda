/*
 * Drives the blade: its hinge motor, its growth by forms, and the hit state that contacts start
 * and update ends. length is the shared value from which the collider scale, sprite and centre of
 * mass are derived, so it must change before they are refreshed. awake notes the body's starting
 * mass, which Reset later needs.
 */
#include "sword/Sword.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "sword/BlackSmith.h"
#include "sword/SoundMgr.h"

namespace R57 {

namespace {

constexpr float kScalePerForm = 1.1f;
constexpr float kSpriteX = 0.03f;

// Forms 1, 2 and 3 give scales 1.0, 2.1 and 3.2.
float colliderScaleY(int length) { return static_cast<float>(length - 1) * kScalePerForm + 1.0f; }

float spriteY(int length) { return length == 1 ? 0.0f : static_cast<float>(length - 1) * 0.25f + 0.5f; }

}  // namespace

eng::Rigidbody2D* Sword::body() const {
    if (!sword_Joint) return nullptr;
    return sword_Joint->gameObject().getComponent<eng::Rigidbody2D>();
}

void Sword::awake() {
    if (eng::Rigidbody2D* b = body()) firstFormMass_ = b->mass();
    else eng::log().error("Sword: sword_Joint is not set or has no body");
}

void Sword::start() {
    hitSFXTimer = 0;
    if (sword_Particle) sword_Particle->setActive(false);
}

[[gnu::hot]] void Sword::update() {
    // The hit state ends in the first update that finds the timer already at or below zero, one
    // update after it ran out.
    if (hitSFXTimer > 0) {
        hitSFXTimer -= eng::time().deltaTime();
    } else if (!sword_Particle || sword_Particle->activeSelf()) {
        // Without a hit effect the hit state still ends.
        isHit = false;
        if (sword_Particle) sword_Particle->setActive(false);
    }
}

[[gnu::hot]] void Sword::touched() {
    if (sword_Particle) sword_Particle->setActive(true);
    isHit = true;
    hitSFXTimer = hitSFXDelay;
}

void Sword::onCollisionEnter2D(const eng::Collision2D&) {
    // Read before touched() restarts the timer, or no contact would sound. Lasting contact keeps
    // restarting it, so further contacts stay silent meanwhile.
    const bool quiet = hitSFXTimer <= 0;
    if (sword_Particle) sword_Particle->setActive(true);
    if (quiet) SoundMgr::Play_OneShot(Clips::SWORD_HIT);
    touched();
}

[[gnu::hot]] void Sword::onCollisionStay2D(const eng::Collision2D&) { touched(); }

// A speed of -300 gives a torque limit of 150; fabs keeps the limit positive in both directions.
[[gnu::hot]] void Sword::SetMotorSpeed(float speed) {
    eng::HingeJoint2D* joint = sword_Joint.get();
    if (!joint) return;
    if (speed == 0) {
        joint->setUseMotor(false);
        return;
    }
    // The same motor again would change nothing in the joint. Switching the motor on is
    // done every frame all the same: it wakes the blade's body, which keeps it from sleeping.
    const eng::JointMotor2D motor{speed, std::fabs(speed) * 0.5f};
    const eng::JointMotor2D now = joint->motor();
    if (now.motorSpeed != motor.motorSpeed || now.maxMotorTorque != motor.maxMotorTorque) joint->setMotor(motor);
    joint->setUseMotor(true);
}

void Sword::applyLength() {
    if (!sword_Collider) return;
    eng::Transform& t = sword_Collider->transform();
    const eng::Vec3 s = t.localScale();
    t.setLocalScale({s.x, colliderScaleY(length), s.z});
}

void Sword::Grow() {
    // With 5 sprites growth stops at form 5; with none it does not start.
    if (length >= static_cast<int>(sword_Sprites.size())) return;
    length += 1;
    applyLength();
    if (eng::Rigidbody2D* b = body()) b->setMass(b->mass() + kMassPerForm);
    transform().setLocalRotation(eng::Quat::identity());
    if (BlackSmith::Instance) BlackSmith::Instance->Show_Dialog(std::string(kGrowthLine));
    UpdateSwordState();
}

void Sword::Reset(bool newGame) {
    if (newGame) length = 1;
    applyLength();
    // Worked out from the first form and not from the current mass: a starting mass of 1 at form 3
    // gives 1.5.
    if (eng::Rigidbody2D* b = body()) b->setMass(firstFormMass_ + kMassPerForm * static_cast<float>(length - 1));
    transform().setLocalRotation(eng::Quat::identity());
    UpdateSwordState();
}

// Leaves collider and mass alone; after setting length directly, Reset(false) brings all of them
// into line.
void Sword::UpdateSwordState() {
    if (sword_Renderer) {
        sword_Renderer->transform().setLocalPosition({kSpriteX, spriteY(length), 0});
        if (!sword_Sprites.empty()) {
            // length is public, so a value outside the forms is held to the first or last sprite.
            const int i = std::clamp(length - 1, 0, static_cast<int>(sword_Sprites.size()) - 1);
            sword_Renderer->sprite = sword_Sprites[static_cast<std::size_t>(i)];
        }
    }
    eng::Rigidbody2D* b = body();
    if (!b || !sword_End) return;
    // The tip as seen from the joint's object; the middle of the blade is half way to it.
    const eng::Vec3 tip = b->transform().inverseTransformPoint(sword_End->transform().position());
    b->setCenterOfMass({tip.x * 0.5f, tip.y * 0.5f});
}

}  // namespace R57
