/*
 * Enters the game's flow, screen and player classes in the type registry, then has the stage
 * classes added as well. The work is split into three helpers that receive the same registry, so a
 * single call to registerSwordClasses covers everything. Methods that take callbacks are
 * registered through wrappers that pass null, and some values are exposed as properties so that
 * reads or writes run through a method.
 */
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
#include "sword/StageRegistration.h"
#include "sword/Sword.h"
#include "sword/TransitionItem.h"
#include "sword/TutorialItem.h"

namespace {

constexpr const char* kNamespace = "R57";

// Scenes and scenarios pass plain values: a fade without callbacks.
void showTransition(R57::TransitionItem& t) { t.Show(nullptr, nullptr); }
// Hide takes one callback where Show takes two, so each needs a wrapper of its own.
void hideTransition(R57::TransitionItem& t) { t.Hide(nullptr); }
// Passes null for the callback, so a caller by name learns nothing from here about when the view
// has finished showing.
void showMenuView(R57::MainUI& ui) { ui.Show_MenuView(nullptr); }

void registerFlow(eng::TypeRegistry& t) {
    using namespace R57;
    // DataMgr has no instance: its values are reached by its own name, and through MainMgr's
    // type as well, where scenarios have long read them.
    t.add(REFLECTED_TYPE(DataMgr), kNamespace)
        .staticField(REFLECTED(DataMgr, GameStage))
        .staticField(REFLECTED(DataMgr, tutorial))
        .staticProperty("Tutorial", [] { return DataMgr::getTutorial(); })
        .staticOp("SetTutorial", &DataMgr::setTutorial);
    // GameStage and tutorial are listed here with DataMgr's own members, so both types lead to the
    // same storage: a stage written through one name is read back through the other. StageMgr
    // takes its layout from that same GameStage, but only when start, Next_Stage or Reset runs, so
    // writing the number alone moves no block.
    t.add(REFLECTED_TYPE(MainMgr), kNamespace)
        .staticField(REFLECTED(MainMgr, Instance))
        .field(REFLECTED(MainMgr, state))
        .field(REFLECTED(MainMgr, mainUI))
        .staticField(REFLECTED(DataMgr, GameStage))
        .staticField(REFLECTED(DataMgr, tutorial))
        .staticProperty("Tutorial", [] { return DataMgr::getTutorial(); })
        .op(REFLECTED(MainMgr, Game_Init))
        .op(REFLECTED(MainMgr, Game_Play))
        .op(REFLECTED(MainMgr, Game_Menu))
        .op(REFLECTED(MainMgr, Game_Over))
        .op(REFLECTED(MainMgr, Game_New))
        .staticOp(REFLECTED(MainMgr, CompareState))
        .staticOp("SetTutorial", &DataMgr::setTutorial);
    // The order of clips matters, because a Clips value is used as the index into it. The two play
    // operations are static and need no object from the caller, yet they still work through
    // Instance and log an error when it is empty.
    t.add(REFLECTED_TYPE(SoundMgr), kNamespace)
        .staticField(REFLECTED(SoundMgr, Instance))
        .field(REFLECTED(SoundMgr, clips))
        .field(REFLECTED(SoundMgr, source_Bgm))
        .field(REFLECTED(SoundMgr, source_Sfx))
        .staticOp(REFLECTED(SoundMgr, Play_Bgm))
        .staticOp(REFLECTED(SoundMgr, Play_OneShot));
}

// Covers what the player sees and presses: the main screen, the fade, the on-screen controls and
// the tutorial item.
void registerScreen(eng::TypeRegistry& t) {
    using namespace R57;
    // Show_MenuView is the one operation here that goes through a wrapper, since it takes a
    // callback; the others are registered as they are. StageMgr::Set_Stage calls Update_Infos
    // itself after a layout, so a stage change made that way needs no separate call.
    t.add(REFLECTED_TYPE(MainUI), kNamespace)
        .staticField(REFLECTED(MainUI, Instance))
        .field(REFLECTED(MainUI, views))
        .field(REFLECTED(MainUI, popups))
        .field(REFLECTED(MainUI, controls))
        .field(REFLECTED(MainUI, transition))
        .field(REFLECTED(MainUI, text_Length))
        .op(REFLECTED(MainUI, Init))
        .op(REFLECTED(MainUI, Show_View))
        .op(REFLECTED(MainUI, Show_Popup))
        .op("Show_MenuView", &showMenuView)
        .op(REFLECTED(MainUI, Show_GameView))
        .op(REFLECTED(MainUI, Show_ResultView))
        .op(REFLECTED(MainUI, Button_Clicked))
        .op(REFLECTED(MainUI, Update_Infos))
        .op(REFLECTED(MainUI, Change_State))
        .op(REFLECTED(MainUI, Play_Sound))
        .op(REFLECTED(MainUI, ReturnHome));
    t.add(REFLECTED_TYPE(TransitionItem), kNamespace)
        .field(REFLECTED(TransitionItem, mask))
        .op("Show", &showTransition)
        .op("Hide", &hideTransition);
    // The four fields and the four _Pressed operations are separate entries with similar names;
    // the longer names are the methods.
    t.add(REFLECTED_TYPE(ControlUI), kNamespace)
        .field(REFLECTED(ControlUI, MoveLeft))
        .field(REFLECTED(ControlUI, MoveRight))
        .field(REFLECTED(ControlUI, SwordLeft))
        .field(REFLECTED(ControlUI, SwordRight))
        .op(REFLECTED(ControlUI, MoveLeft_Pressed))
        .op(REFLECTED(ControlUI, MoveRight_Pressed))
        .op(REFLECTED(ControlUI, SwordLeft_Pressed))
        .op(REFLECTED(ControlUI, SwordRight_Pressed))
        .op(REFLECTED(ControlUI, ResetControls));
    t.add(REFLECTED_TYPE(TutorialItem), kNamespace).field(REFLECTED(TutorialItem, tutorial));
}

void registerPlayer(eng::TypeRegistry& t) {
    using namespace R57;
    // useControl has a getter and a setter, so writing it by name runs setUseControl and does not
    // touch a member directly. checkPoint_Curr decides where StageMgr::Next_CheckPoint goes: the
    // entry after it in the route if that one is alive, otherwise above the dragon.
    t.add(REFLECTED_TYPE(PlayerController), kNamespace)
        .staticField(REFLECTED(PlayerController, Instance))
        .field(REFLECTED(PlayerController, player))
        .field(REFLECTED(PlayerController, sword))
        .field(REFLECTED(PlayerController, control))
        .property("useControl", [](const PlayerController& p) { return p.getUseControl(); },
                  [](PlayerController& p, bool on) { p.setUseControl(on); })
        .field(REFLECTED(PlayerController, move_Speed))
        .field(REFLECTED(PlayerController, sword_Torque))
        .field(REFLECTED(PlayerController, swing_MaxTurn))
        .field(REFLECTED(PlayerController, max_Speed))
        .field(REFLECTED(PlayerController, max_RiseSpeed))
        .field(REFLECTED(PlayerController, checkPoint_Start))
        .field(REFLECTED(PlayerController, checkPoint_Curr))
        .op(REFLECTED(PlayerController, RespawnPlayer))
        .op(REFLECTED(PlayerController, ResetPlayer))
        .op(REFLECTED(PlayerController, ReturnToCheckPoint))
        .op(REFLECTED(PlayerController, GoToCheckPoint));
    // PlayerTrigger writes isGrounded at every enter, stay and exit with a ground-tagged collider,
    // so a value set by name lasts only until the next of these.
    t.add(REFLECTED_TYPE(PlayerActor), kNamespace)
        .field(REFLECTED(PlayerActor, rigidBody))
        .field(REFLECTED(PlayerActor, collider))
        .field(REFLECTED(PlayerActor, animator))
        .field(REFLECTED(PlayerActor, renderer))
        .field(REFLECTED(PlayerActor, isAlive))
        .field(REFLECTED(PlayerActor, isGrounded))
        .field(REFLECTED(PlayerActor, moveDir))
        .op(REFLECTED(PlayerActor, Init))
        .op(REFLECTED(PlayerActor, Reset))
        .op(REFLECTED(PlayerActor, Move));
    // Nothing to wire by name: its link to the actor is private and filled in awake from the
    // parents.
    t.add(REFLECTED_TYPE(PlayerTrigger), kNamespace);
    // The number of sword_Sprites sets the last form: with 5 sprites, isLastForm turns true at
    // length 5. Writing length by name changes only the number. Calling Reset with false
    // afterwards applies it to the collider, mass, sprite and centre of mass, while true would put
    // it back to 1.
    t.add(REFLECTED_TYPE(Sword), kNamespace)
        .field(REFLECTED(Sword, sword_Sprites))
        .field(REFLECTED(Sword, sword_Joint))
        .field(REFLECTED(Sword, sword_Renderer))
        .field(REFLECTED(Sword, sword_Collider))
        .field(REFLECTED(Sword, sword_End))
        .field(REFLECTED(Sword, sword_Particle))
        .field(REFLECTED(Sword, length))
        .field(REFLECTED(Sword, isHit))
        .field(REFLECTED(Sword, hitSFXDelay))
        .field(REFLECTED(Sword, hitSFXTimer))
        .property("isLastForm", [](const Sword& s) { return s.isLastForm(); })
        .op(REFLECTED(Sword, SetMotorSpeed))
        .op(REFLECTED(Sword, Grow))
        .op(REFLECTED(Sword, Reset))
        .op(REFLECTED(Sword, UpdateSwordState));
}

}  // namespace

void registerSwordClasses() {
    eng::TypeRegistry& t = eng::types();
    registerFlow(t);
    registerScreen(t);
    registerPlayer(t);
    // The stage classes come in through this call, so whoever calls registerSwordClasses need not
    // register them separately.
    registerSwordStageClasses();
}
