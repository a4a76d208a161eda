#pragma once
// A checkpoint of a stage block: touched by the character it becomes the return point and
// shows its reached mark until the next reset. The start checkpoint the character is placed on
// is not reached by standing there, only by coming back to it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace R57 {

class CheckPointItem : public eng::Behaviour {
public:
    bool isStart = false;                // exactly one checkpoint of the strip is the start
    eng::Ref<eng::GameObject> particle;  // the reached mark

    void start() override;
    void onTriggerEnter2D(eng::Collider2D& other) override;
    void onTriggerExit2D(eng::Collider2D& other) override;

    // Hides the reached mark.
    void Reset();
    eng::Vec3 Position() const;
    // Active in the scene, itself and all its parents: a checkpoint of a hidden block is not.
    bool Alive() const;
};

}  // namespace R57
