/*
 * Builds the course that the strip file describes in two steps that share member fields. build()
 * looks up the stage manager on its own object, reads the layout and has the objects made, then
 * keeps the start position and the camera's right bound. awake() later passes these to the
 * character and the camera rig. When build() gives up early, built_ stays false and awake()
 * changes nothing.
 */
#include "scenes/SwordCourse.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "scenes/LevelData.h"
#include "scenes/SceneRoots.h"
#include "scenes/SwordStripBuilder.h"
#include "scenes/SwordStripLayout.h"
#include "sword/CameraController.h"
#include "sword/CameraStageBounds.h"
#include "sword/CheckPointItem.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/StageMgr.h"

namespace scenes {

void SwordCourse::build() {
    const std::string where = "SwordCourse on \"" + gameObject().path() + "\": ";
    auto* stageMgr = gameObject().getComponent<R57::StageMgr>();
    if (!stageMgr) {
        eng::log().error(where + "its object has no StageMgr to hand the course to; no course is built");
        return;
    }
    SwordStripLayout layout;
    try {
        const LevelFile file(eng::resources(), strip);
        layout = readSwordStrip(file);
        // Comes after the read, because a field counts as unread until readSwordStrip has asked
        // for it.
        file.warnUnread(eng::log());
    } catch (const LevelDataError& e) {
        eng::log().error(where + e.what());
        return;
    }
    const SwordStrip course = buildSwordStrip(*stageMgr, layout);
    // Without a start checkpoint start_ keeps its default height of 0.6 at x 0; with several, the
    // last one wins.
    for (const R57::CheckPointItem* c : course.checkPoints)
        if (c->isStart) start_ = c->Position();
    rightEnd_ = layout.cameraRightOneStage();
    built_ = true;
}

void SwordCourse::awake() {
    if (!built_) return;
    const std::string where = "SwordCourse on \"" + gameObject().path() + "\": ";
    auto* controller = rootComponent<R57::PlayerController>(gameObject());
    if (controller && controller->player) controller->player->transform().setPosition(start_);
    else eng::log().error(where + "the scene has no PlayerController with its character to put at the start");
    auto* rig = rootComponent<R57::CameraController>(gameObject());
    auto* bounds = rig ? rig->gameObject().getComponent<R57::CameraStageBounds>() : nullptr;
    if (!bounds) {
        eng::log().error(where + "the scene has no camera rig (CameraController with CameraStageBounds) to bound");
        return;
    }
    rig->maxBounds.x = rightEnd_;
    bounds->maxX_OneStage = rightEnd_;
}

}  // namespace scenes
