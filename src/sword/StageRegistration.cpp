/*
 * Enters the stage, checkpoint, character, camera and cheat classes in the engine's type registry,
 * so their members can be reached by name. One call adds them all, each in a chain that lists its
 * fields, properties and operations. Most members are registered directly; small wrapper functions
 * and lambdas stand in where the registered form differs from the member itself.
 */
#include "sword/StageRegistration.h"

#include "engine/reflect/Reflect.h"
#include "sword/BlackSmith.h"
#include "sword/CameraController.h"
#include "sword/CameraFraming.h"
#include "sword/CameraStageBounds.h"
#include "sword/CheatMgr.h"
#include "sword/CheckPointItem.h"
#include "sword/Dragon.h"
#include "sword/DragonTrigger.h"
#include "sword/LookAtPlayer.h"
#include "sword/StageMgr.h"
#include "sword/SwordTrigger.h"

namespace {
// One constant serves every add call below, so the classes share one namespace name.
constexpr const char* kNamespace = "R57";

// Scenes and scenarios pass plain values; the greeting takes a line or nothing.
void showBlackSmithLine(R57::BlackSmith& b, std::string msg) { b.Show_Dialog(msg); }
// Fixes the registered form of the call to one float in and an eng::Vec3 out.
eng::Vec3 followPos(R57::CameraController& c, float t) { return c.CalculateFollowPos(t); }
}  // namespace

void registerSwordStageClasses() {
    using namespace R57;
    // A reference, so the additions go into the engine's own registry and not into a copy.
    eng::TypeRegistry& t = eng::types();
    // Writing activeStage changes what isLastStage answers but moves no block; Set_Stage does
    // both. isLastStage has only a getter and is worked out at each read: with 5 blocks it is
    // false at activeStage 4 and true at 5.
    t.add(REFLECTED_TYPE(StageMgr), kNamespace)
        .staticField(REFLECTED(StageMgr, Instance))
        .field(REFLECTED(StageMgr, stages))
        .field(REFLECTED(StageMgr, DragonRoom))
        .field(REFLECTED(StageMgr, checkPoints))
        .field(REFLECTED(StageMgr, activeStage))
        .field(REFLECTED(StageMgr, stage_Completed))
        .property("isLastStage", [](const StageMgr& s) { return s.isLastStage(); })
        .op(REFLECTED(StageMgr, Set_Stage))
        .op(REFLECTED(StageMgr, Next_Stage))
        .op(REFLECTED(StageMgr, Reset))
        .op(REFLECTED(StageMgr, Next_CheckPoint));
    // Position and Alive are the same calls StageMgr::Next_CheckPoint makes to choose and reach
    // its target, so their answers here show where a transfer would go.
    t.add(REFLECTED_TYPE(CheckPointItem), kNamespace)
        .field(REFLECTED(CheckPointItem, isStart))
        .field(REFLECTED(CheckPointItem, particle))
        .op(REFLECTED(CheckPointItem, Reset))
        .op(REFLECTED(CheckPointItem, Position))
        .op(REFLECTED(CheckPointItem, Alive));
    // The first field is spelled activaed in the class, and the macro has to use that spelling to
    // compile.
    t.add(REFLECTED_TYPE(SwordTrigger), kNamespace)
        .field(REFLECTED(SwordTrigger, activaed))
        .field(REFLECTED(SwordTrigger, eyeScale))
        .field(REFLECTED(SwordTrigger, dialog))
        .op(REFLECTED(SwordTrigger, DoEndSequence));
    // StageMgr::Set_Stage calls Set_EyeScale(1) whenever it lays out the strip, so an eye scale
    // set through this operation is replaced at the next layout.
    t.add(REFLECTED_TYPE(Dragon), kNamespace)
        .staticField(REFLECTED(Dragon, Instance))
        .field(REFLECTED(Dragon, dragon_Sprites))
        .field(REFLECTED(Dragon, dragon_Renderer))
        .field(REFLECTED(Dragon, dragon_Fire))
        .field(REFLECTED(Dragon, triggers))
        .field(REFLECTED(Dragon, dragon_Dialog))
        .field(REFLECTED(Dragon, dialog))
        .op(REFLECTED(Dragon, Reset))
        .op(REFLECTED(Dragon, Set_EyeScale))
        .op(REFLECTED(Dragon, Show_Dialog))
        .op(REFLECTED(Dragon, Hide_Dialog))
        .op(REFLECTED(Dragon, Set_Fire));
    // Registered by type alone, with no field or operation to reach by name.
    t.add(REFLECTED_TYPE(DragonTrigger), kNamespace);
    // Show_Dialog goes through the wrapper above, so this route hands over a line each time, even
    // if that line is empty.
    t.add(REFLECTED_TYPE(BlackSmith), kNamespace)
        .staticField(REFLECTED(BlackSmith, Instance))
        .field(REFLECTED(BlackSmith, obj_Dialog))
        .field(REFLECTED(BlackSmith, text_Dialog))
        .op("Show_Dialog", &showBlackSmithLine)
        .op(REFLECTED(BlackSmith, Hide_Dialog));
    t.add(REFLECTED_TYPE(LookAtPlayer), kNamespace).field(REFLECTED(LookAtPlayer, renderer));
    // CalculateFollowPos is an operation and not a property because it needs an argument, the
    // float passed as t.
    t.add(REFLECTED_TYPE(CameraController), kNamespace)
        .staticField(REFLECTED(CameraController, Instance))
        .field(REFLECTED(CameraController, camera))
        .field(REFLECTED(CameraController, follow_Target))
        .field(REFLECTED(CameraController, follow_Rate))
        .field(REFLECTED(CameraController, lookAhead_Offset))
        .field(REFLECTED(CameraController, max_LookAhead))
        .field(REFLECTED(CameraController, lookAhead_LerpRate))
        .field(REFLECTED(CameraController, camera_Shake))
        .field(REFLECTED(CameraController, shake_Decay))
        .field(REFLECTED(CameraController, shake_Duration))
        .field(REFLECTED(CameraController, shake_Intensity))
        .field(REFLECTED(CameraController, minBounds))
        .field(REFLECTED(CameraController, maxBounds))
        .field(REFLECTED(CameraController, minBounds_Offset))
        .field(REFLECTED(CameraController, origin_Pos))
        .field(REFLECTED(CameraController, lookAhead))
        .op(REFLECTED(CameraController, Shake))
        .op("CalculateFollowPos", &followPos);
    // Fields only: this class offers no operation or property through the registry.
    t.add(REFLECTED_TYPE(CameraFraming), kNamespace)
        .field(REFLECTED(CameraFraming, rig))
        .field(REFLECTED(CameraFraming, character))
        .field(REFLECTED(CameraFraming, focus))
        .field(REFLECTED(CameraFraming, view_HalfHeight))
        .field(REFLECTED(CameraFraming, character_HalfHeight))
        .field(REFLECTED(CameraFraming, clear_Below))
        .field(REFLECTED(CameraFraming, clear_Above))
        .field(REFLECTED(CameraFraming, verdict_ClearBelow))
        .field(REFLECTED(CameraFraming, verdict_Top));
    t.add(REFLECTED_TYPE(CameraStageBounds), kNamespace)
        .field(REFLECTED(CameraStageBounds, rig))
        .field(REFLECTED(CameraStageBounds, maxX_OneStage));
    // The property called events gives the number of entries as an int, not the entries
    // themselves: three events read as 3.
    t.add(REFLECTED_TYPE(CheatMgr), kNamespace)
        .field(REFLECTED(CheatMgr, cheats))
        .field(REFLECTED(CheatMgr, button))
        .property("events", [](const CheatMgr& c) { return static_cast<int>(c.events.size()); })
        .op(REFLECTED(CheatMgr, Init))
        .op(REFLECTED(CheatMgr, Click));
}
