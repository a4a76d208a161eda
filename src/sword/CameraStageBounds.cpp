/*
 * Recomputes the right bound from maxX_OneStage each step, so nothing accumulates: three active
 * stages give two extra widths.
 */
#include "sword/CameraStageBounds.h"

#include "sword/CameraController.h"
#include "sword/StageMgr.h"

namespace R57 {

[[gnu::hot]] void CameraStageBounds::fixedUpdate() {
    if (!rig || !StageMgr::Instance) return;
    const int extraStages = StageMgr::Instance->activeStage - 1;
    rig->maxBounds.x = maxX_OneStage + StageMgr::kStageWidth * static_cast<float>(extraStages > 0 ? extraStages : 0);
}

}  // namespace R57
