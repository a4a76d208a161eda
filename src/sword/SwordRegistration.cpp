#include "sword/SwordRegistration.h"

#include "engine/reflect/Reflect.h"
#include "sword/CheckPointItem.h"
#include "sword/ControlUI.h"
#include "sword/DataMgr.h"
#include "sword/MainMgr.h"
#include "sword/MainUI.h"
#include "sword/PlayerActor.h"
#include "sword/PlayerController.h"
#include "sword/PlayerTrigger.h"
#include "sword/SoundMgr.h"
#include "sword/StageTypes.h"
#include "sword/Sword.h"
#include "sword/TransitionItem.h"
#include "sword/TutorialItem.h"

namespace {

constexpr const char* kNamespace = "R57";

// Scenes and scenarios pass plain values: a fade without callbacks.
void showTransition(R57::TransitionItem& t) { t.Show(nullptr, nullptr); }
void hideTransition(R57::TransitionItem& t) { t.Hide(nullptr); }
void showMenuView(R57::MainUI& ui) { ui.Show_MenuView(nullptr); }

void registerFlow(eng::TypeRegistry& t) {
    using namespace R57;
    // DataMgr has no instance: its values are reached through MainMgr's type.
    t.add<MainMgr>("MainMgr", kNamespace)
        .staticField("Instance", &MainMgr::Instance)
        .field("state", &MainMgr::state)
        .field("mainUI", &MainMgr::mainUI)
        .staticField("GameStage", &DataMgr::GameStage)
        .staticField("tutorial", &DataMgr::tutorial)
        .staticProperty("Tutorial", [] { return DataMgr::getTutorial(); })
        .op("Game_Init", &MainMgr::Game_Init)
        .op("Game_Play", &MainMgr::Game_Play)
        .op("Game_Menu", &MainMgr::Game_Menu)
        .op("Game_Over", &MainMgr::Game_Over)
        .op("Game_New", &MainMgr::Game_New)
        .staticOp("CompareState", &MainMgr::CompareState)
        .staticOp("SetTutorial", &DataMgr::setTutorial);
    t.add<SoundMgr>("SoundMgr", kNamespace)
        .staticField("Instance", &SoundMgr::Instance)
        .field("clips", &SoundMgr::clips)
        .field("source_Bgm", &SoundMgr::source_Bgm)
        .field("source_Sfx", &SoundMgr::source_Sfx)
        .staticOp("Play_Bgm", &SoundMgr::Play_Bgm)
        .staticOp("Play_OneShot", &SoundMgr::Play_OneShot);
}

void registerScreen(eng::TypeRegistry& t) {
    using namespace R57;
    t.add<MainUI>("MainUI", kNamespace)
        .staticField("Instance", &MainUI::Instance)
        .field("views", &MainUI::views)
        .field("popups", &MainUI::popups)
        .field("controls", &MainUI::controls)
        .field("transition", &MainUI::transition)
        .field("text_Length", &MainUI::text_Length)
        .op("Init", &MainUI::Init)
        .op("Show_View", &MainUI::Show_View)
        .op("Show_Popup", &MainUI::Show_Popup)
        .op("Show_MenuView", &showMenuView)
        .op("Show_GameView", &MainUI::Show_GameView)
        .op("Show_ResultView", &MainUI::Show_ResultView)
        .op("Button_Clicked", &MainUI::Button_Clicked)
        .op("Update_Infos", &MainUI::Update_Infos)
        .op("Change_State", &MainUI::Change_State)
        .op("Play_Sound", &MainUI::Play_Sound)
        .op("ReturnHome", &MainUI::ReturnHome);
    t.add<TransitionItem>("TransitionItem", kNamespace)
        .field("mask", &TransitionItem::mask)
        .op("Show", &showTransition)
        .op("Hide", &hideTransition);
    t.add<ControlUI>("ControlUI", kNamespace)
        .field("MoveLeft", &ControlUI::MoveLeft)
        .field("MoveRight", &ControlUI::MoveRight)
        .field("SwordLeft", &ControlUI::SwordLeft)
        .field("SwordRight", &ControlUI::SwordRight)
        .op("MoveLeft_Pressed", &ControlUI::MoveLeft_Pressed)
        .op("MoveRight_Pressed", &ControlUI::MoveRight_Pressed)
        .op("SwordLeft_Pressed", &ControlUI::SwordLeft_Pressed)
        .op("SwordRight_Pressed", &ControlUI::SwordRight_Pressed)
        .op("ResetControls", &ControlUI::ResetControls);
    t.add<TutorialItem>("TutorialItem", kNamespace).field("tutorial", &TutorialItem::tutorial);
}

void registerPlayer(eng::TypeRegistry& t) {
    using namespace R57;
    t.add<PlayerController>("PlayerController", kNamespace)
        .staticField("Instance", &PlayerController::Instance)
        .field("player", &PlayerController::player)
        .field("sword", &PlayerController::sword)
        .field("control", &PlayerController::control)
        .property("useControl", [](const PlayerController& p) { return p.getUseControl(); },
                  [](PlayerController& p, bool on) { p.setUseControl(on); })
        .field("move_Speed", &PlayerController::move_Speed)
        .field("sword_Torque", &PlayerController::sword_Torque)
        .field("checkPoint_Start", &PlayerController::checkPoint_Start)
        .field("checkPoint_Curr", &PlayerController::checkPoint_Curr)
        .op("RespawnPlayer", &PlayerController::RespawnPlayer)
        .op("ResetPlayer", &PlayerController::ResetPlayer)
        .op("ReturnToCheckPoint", &PlayerController::ReturnToCheckPoint)
        .op("GoToCheckPoint", &PlayerController::GoToCheckPoint);
    t.add<PlayerActor>("PlayerActor", kNamespace)
        .field("rigidBody", &PlayerActor::rigidBody)
        .field("collider", &PlayerActor::collider)
        .field("animator", &PlayerActor::animator)
        .field("renderer", &PlayerActor::renderer)
        .field("isAlive", &PlayerActor::isAlive)
        .field("isGrounded", &PlayerActor::isGrounded)
        .field("moveDir", &PlayerActor::moveDir)
        .op("Init", &PlayerActor::Init)
        .op("Reset", &PlayerActor::Reset)
        .op("Move", &PlayerActor::Move);
    t.add<PlayerTrigger>("PlayerTrigger", kNamespace);
    t.add<Sword>("Sword", kNamespace)
        .field("sword_Sprites", &Sword::sword_Sprites)
        .field("sword_Joint", &Sword::sword_Joint)
        .field("sword_Renderer", &Sword::sword_Renderer)
        .field("sword_Collider", &Sword::sword_Collider)
        .field("sword_End", &Sword::sword_End)
        .field("sword_Particle", &Sword::sword_Particle)
        .field("length", &Sword::length)
        .field("isHit", &Sword::isHit)
        .field("hitSFXDelay", &Sword::hitSFXDelay)
        .field("hitSFXTimer", &Sword::hitSFXTimer)
        .property("isLastForm", [](const Sword& s) { return s.isLastForm(); })
        .op("SetMotorSpeed", &Sword::SetMotorSpeed)
        .op("Grow", &Sword::Grow)
        .op("Reset", &Sword::Reset)
        .op("UpdateSwordState", &Sword::UpdateSwordState);
}

}  // namespace

void registerSwordClasses() {
    eng::TypeRegistry& t = eng::types();
    registerFlow(t);
    registerScreen(t);
    registerPlayer(t);
    registerSwordStageTypes();
}
