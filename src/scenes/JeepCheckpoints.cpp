#include "scenes/JeepCheckpoints.h"

#include <string>

#include "engine/physics3d/Collider.h"
#include "scenes/JeepLevelLayout.h"
#include "scenes/LevelTunings.h"
#include "scenes/ObjectBuilders.h"

namespace scenes {

void buildJeepCheckpoints(eng::GameObject& level, const JeepLevelLayout& layout, std::vector<eng::GameObject*>& points,
                          std::vector<eng::GameObject*>& gates) {
    eng::GameObject& group = make("Checkpoints", &level);
    for (std::size_t c = 0; c < layout.checkpoints.size(); ++c) {
        const JeepPlacement& at = layout.checkpoints[c];
        eng::GameObject& point = make("Checkpoint" + std::to_string(c + 1), &group, at.position, {0, at.yaw, 0});
        points.push_back(&point);
        if (c == 0) continue;
        // The gate stands a little before its respawn point, so that a vehicle put on the point
        // (respawn or skip) is not inside it: being put back at a checkpoint must not count as
        // passing it again.
        eng::GameObject& gate = make("Gate", &point, {0, 0, -LevelTunings::kGateBehindPoint.value});
        auto& trigger = gate.addComponent<eng::BoxCollider>();
        trigger.setTrigger(true);
        trigger.size = LevelTunings::kGateSize.value;
        gates.push_back(&gate);
    }
}

}  // namespace scenes
