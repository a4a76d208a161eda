/*
 * Describes the course classes to the type registry with each name written out as a string beside
 * the member it stands for. The string is what a lookup uses and the pointer is what it reaches,
 * so the two must be kept in step by hand. Static members, instance members, computed properties
 * and operations each have their own registering call, and the chain after an add call belongs to
 * that class.
 */
#include "sword/StageTypes.h"

#include "engine/reflect/Reflect.h"
#include "sword/BlackSmith.h"
#include "sword/CameraController.h"
#include "sword/CameraStageBounds.h"
#include "sword/CheatMgr.h"
#include "sword/CheckPointItem.h"
#include "sword/Dragon.h"
#include "sword/DragonTrigger.h"
#include "sword/LookAtPlayer.h"
#include "sword/StageMgr.h"
#include "sword/SwordTrigger.h"

namespace {
// Passed with each class name, so changing it moves all the classes registered here to another
// namespace name.
constexpr const char* kNamespace = "R57";

// Scenes and scenarios pass plain values; the greeting takes a line or nothing.
void showBlackSmithLine(R57::BlackSmith& b, std::string msg) { b.Show_Dialog(msg); }
// The controller comes first as a reference, taking the place of the object a member function
// would be called on; the calculation therefore runs on that object and not on a copy.
eng::Vec3 followPos(R57::CameraController& c, float t) { return c.CalculateFollowPos(t); }
}  // namespace

void registerSwordStageTypes() {
    using namespace R57;
    eng::TypeRegistry& t = eng::types();
    // Instance is a static member, so its address is an ordinary pointer and it goes through
    // staticField; &StageMgr::stages is a pointer to member and needs an object to be read from.
    t.add<StageMgr>("StageMgr", kNamespace)
        .staticField("Instance", &StageMgr::Instance)
        .field("stages", &StageMgr::stages)
        .field("DragonRoom", &StageMgr::DragonRoom)
        .field("checkPoints", &StageMgr::checkPoints)
        .field("activeStage", &StageMgr::activeStage)
        .field("stage_Completed", &StageMgr::stage_Completed)
        .property("isLastStage", [](const StageMgr& s) { return s.isLastStage(); })
        .op("Set_Stage", &StageMgr::Set_Stage)
        .op("Next_Stage", &StageMgr::Next_Stage)
        .op("Reset", &StageMgr::Reset)
        .op("Next_CheckPoint", &StageMgr::Next_CheckPoint);
    // Reset, Position and Alive are given as bare addresses. An overload of one of them would make
    // its address ambiguous here until a cast picks the version meant.
    t.add<CheckPointItem>("CheckPointItem", kNamespace)
        .field("isStart", &CheckPointItem::isStart)
        .field("particle", &CheckPointItem::particle)
        .op("Reset", &CheckPointItem::Reset)
        .op("Position", &CheckPointItem::Position)
        .op("Alive", &CheckPointItem::Alive);
    // The string repeats the member's spelling, activaed. Correcting the string alone would still
    // compile, but lookups by the present name would no longer find the field.
    t.add<SwordTrigger>("SwordTrigger", kNamespace)
        .field("activaed", &SwordTrigger::activaed)
        .field("eyeScale", &SwordTrigger::eyeScale)
        .field("dialog", &SwordTrigger::dialog)
        .op("DoEndSequence", &SwordTrigger::DoEndSequence);
    // Both dragon_Dialog and dialog are registered, as separate members; swapping their pointers
    // may go unnoticed by the compiler, since a string is not checked against the member beside
    // it.
    t.add<Dragon>("Dragon", kNamespace)
        .staticField("Instance", &Dragon::Instance)
        .field("dragon_Sprites", &Dragon::dragon_Sprites)
        .field("dragon_Renderer", &Dragon::dragon_Renderer)
        .field("dragon_Fire", &Dragon::dragon_Fire)
        .field("triggers", &Dragon::triggers)
        .field("dragon_Dialog", &Dragon::dragon_Dialog)
        .field("dialog", &Dragon::dialog)
        .op("Reset", &Dragon::Reset)
        .op("Set_EyeScale", &Dragon::Set_EyeScale)
        .op("Show_Dialog", &Dragon::Show_Dialog)
        .op("Hide_Dialog", &Dragon::Hide_Dialog)
        .op("Set_Fire", &Dragon::Set_Fire);
    t.add<DragonTrigger>("DragonTrigger", kNamespace);
    // Here the address is that of a free function, while Hide_Dialog beside it is a member
    // function; op accepts both forms.
    t.add<BlackSmith>("BlackSmith", kNamespace)
        .staticField("Instance", &BlackSmith::Instance)
        .field("obj_Dialog", &BlackSmith::obj_Dialog)
        .field("text_Dialog", &BlackSmith::text_Dialog)
        .op("Show_Dialog", &showBlackSmithLine)
        .op("Hide_Dialog", &BlackSmith::Hide_Dialog);
    t.add<LookAtPlayer>("LookAtPlayer", kNamespace).field("renderer", &LookAtPlayer::renderer);
    // The fields are pointers to data members, so a value written through one goes straight into
    // the controller without passing through any of its methods.
    t.add<CameraController>("CameraController", kNamespace)
        .staticField("Instance", &CameraController::Instance)
        .field("camera", &CameraController::camera)
        .field("follow_Target", &CameraController::follow_Target)
        .field("follow_Rate", &CameraController::follow_Rate)
        .field("lookAhead_Offset", &CameraController::lookAhead_Offset)
        .field("max_LookAhead", &CameraController::max_LookAhead)
        .field("lookAhead_LerpRate", &CameraController::lookAhead_LerpRate)
        .field("camera_Shake", &CameraController::camera_Shake)
        .field("shake_Decay", &CameraController::shake_Decay)
        .field("shake_Duration", &CameraController::shake_Duration)
        .field("shake_Intensity", &CameraController::shake_Intensity)
        .field("minBounds", &CameraController::minBounds)
        .field("maxBounds", &CameraController::maxBounds)
        .field("minBounds_Offset", &CameraController::minBounds_Offset)
        .field("origin_Pos", &CameraController::origin_Pos)
        .field("lookAhead", &CameraController::lookAhead)
        .op("Shake", &CameraController::Shake)
        .op("CalculateFollowPos", &followPos);
    t.add<CameraStageBounds>("CameraStageBounds", kNamespace)
        .field("rig", &CameraStageBounds::rig)
        .field("maxX_OneStage", &CameraStageBounds::maxX_OneStage);
    // The lambda takes the manager as const and returns a count by value, so reading events this
    // way cannot change the list.
    t.add<CheatMgr>("CheatMgr", kNamespace)
        .field("cheats", &CheatMgr::cheats)
        .field("button", &CheatMgr::button)
        .property("events", [](const CheatMgr& c) { return static_cast<int>(c.events.size()); })
        .op("Init", &CheatMgr::Init)
        .op("Click", &CheatMgr::Click);
}
