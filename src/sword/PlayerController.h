#pragma once
// Where input becomes motion: every frame while control is on it reads the four control flags,
// walks the character and drives the sword's motor. Keeps the checkpoints to return to and
// moves the character under a fade. One per scene: a second one removes its own object.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace R57 {

class PlayerActor;
class Sword;
class ControlUI;
class CheckPointItem;

class PlayerController : public eng::Behaviour {
public:
    static inline eng::Ref<PlayerController> Instance;
    static constexpr const char* kBlackSmithGreeting = "洞穴在前方等你";

    eng::Ref<PlayerActor> player;
    eng::Ref<Sword> sword;
    eng::Ref<ControlUI> control;
    float move_Speed = 10;     // walking speed, units per second
    float sword_Torque = 500;  // motor speed while a sword button is held, degrees per second
    // One press of a sword button drives the blade through at most this many degrees; the
    // motor then lets go until the button is let go or the other one pressed. A held button
    // is one swing, not a propeller.
    float swing_MaxTurn = 360;
    // The fastest the character may go sideways and upwards, units per second: the sword
    // vaults it, never hurls it, and a height needs a blade that reaches its top.
    float max_Speed = 12;
    float max_RiseSpeed = 7;
    eng::Ref<CheckPointItem> checkPoint_Start;
    eng::Ref<CheckPointItem> checkPoint_Curr;

    bool getUseControl() const { return useControl_; }
    // Also shows (true) or hides (false) the on-screen controls.
    void setUseControl(bool on);

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    void SetCheckPoint(CheckPointItem* item);
    // True for the start checkpoint while the character stands where it was placed on it (a
    // respawn, a reset, a return with no checkpoint reached): standing there is not reaching it.
    bool PlacedOn(const CheckPointItem* item) const { return placedOnStart_ && item && item == checkPoint_Start.get(); }
    // The character has left `item`'s area.
    void LeftCheckPoint(const CheckPointItem* item);
    // Control on, the character alive and dynamic at the start, the dragon's bubble hidden;
    // the end of a verdict's hold.
    void RespawnPlayer();
    // The dragon's verdict has begun: from now until the next respawn or reset no fade (a return, a
    // transfer) gives control back, and returns and transfers are refused.
    void HoldControlForVerdict() { verdictHolds_ = true; }
    bool verdictHoldsControl() const { return verdictHolds_; }
    // The checkpoint forgotten, the sword at rest (its first form for a new game), the
    // character parked at the start, and the blacksmith's greeting.
    void ResetPlayer(bool newGame);
    // Under a fade, back to the last checkpoint (the start when none); refused while an end
    // sequence runs or a verdict holds control.
    void ReturnToCheckPoint();
    // Under a fade, to `pos`; refused while an end sequence runs or a verdict holds control.
    void GoToCheckPoint(eng::Vec3 pos);

private:
    void UpdateControls();
    // The motor speed for this frame's request, within the swing's turn.
    float boundedSwing(float requested);
    void moveUnderTransition(bool toCheckPoint, eng::Vec3 pos);
    bool refusesMoves() const;
    bool useControl_ = false;
    bool verdictHolds_ = false;
    bool placedOnStart_ = false;
    float swingRequest_ = 0;     // the speed the current swing asked for; 0 between swings
    float swingStartAngle_ = 0;  // the joint's angle when it began
};

}  // namespace R57
