#pragma once
// The strip of stage blocks: the first `activeStage` blocks are shown, block i at x = 30 * i
// whatever its place in the scene, and the dragon's room right after the last one shown. Keeps
// the checkpoints of all blocks in route order and picks the target of a rewarded transfer.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace R57 {

class CheckPointItem;

class StageMgr : public eng::Behaviour {
public:
    // World units from one block's origin to the next.
    static constexpr float kStageWidth = 30.0f;

    static eng::Ref<StageMgr> Instance;

    std::vector<eng::Ref<eng::GameObject>> stages;  // block i is the (i + 1)-th stage
    eng::Ref<eng::GameObject> DragonRoom;
    std::vector<eng::Ref<CheckPointItem>> checkPoints;  // every block's, in route order
    int activeStage = 0;
    // True while an end sequence runs: returns, transfers and a second end are refused.
    bool stage_Completed = false;

    void awake() override;
    void start() override;

    void Set_Stage(int stageNum);
    void Next_Stage();
    // Lays the strip out again for the current stage count and hides every reached mark; the
    // argument changes nothing.
    void Reset(bool newGame);
    int stageCount() const { return static_cast<int>(stages.size()); }
    bool isLastStage() const { return activeStage == stageCount(); }
    // Position of `item` in `checkPoints`, or -1.
    int Get_CheckPointIndex(const CheckPointItem* item) const;
    // Carries the character to the checkpoint after the current one when that is alive, else
    // six units above the dragon.
    void Next_CheckPoint();
};

}  // namespace R57
