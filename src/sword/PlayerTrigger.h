#pragma once
// The character's ground sensor, a trigger at its feet: touching anything tagged "Wall" keeps
// the character grounded; leaving one clears it until the next physics step reports another
// that stays.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace R57 {

class PlayerActor;

class PlayerTrigger : public eng::Behaviour {
public:
    static constexpr const char* kGroundTag = "Wall";

    void awake() override;
    void onTriggerEnter2D(eng::Collider2D& other) override;
    void onTriggerStay2D(eng::Collider2D& other) override;
    void onTriggerExit2D(eng::Collider2D& other) override;

private:
    void setGrounded(const eng::Collider2D& other, bool grounded);
    eng::Ref<PlayerActor> player_;
};

}  // namespace R57
