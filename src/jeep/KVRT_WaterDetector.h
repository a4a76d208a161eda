#pragma once
// Water: driving into it fails the level, without the time-out's sound.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace N904 {

class KVRT_WaterDetector : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> levelFailPanel;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace N904
