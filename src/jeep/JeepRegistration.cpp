/*
 * Describes the jeep game's classes to the type registry, so that their fields and operations can
 * be reached by name. registerJeepClasses is the single entry point: it adds the plain classes
 * directly, then the twin classes of both modes through template helpers, and ends with the menus,
 * checkpoints and water. Each chain starts with add and hangs the members on the type just added.
 * REFLECTED takes a member by its C++ name, so renaming a member breaks the build here until its
 * entry follows.
 */
#include "jeep/JeepRegistration.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "jeep/ArrowFacing.h"
#include "jeep/CheckpointManager.h"
#include "jeep/KVRT_ArrowDirection.h"
#include "jeep/KVRT_AutoMoveAndRotate.h"
#include "jeep/KVRT_CheckPointsSpawner.h"
#include "jeep/KVRT_DestinationScript.h"
#include "jeep/KVRT_GUIManager.h"
#include "jeep/KVRT_GameplayJeep.h"
#include "jeep/KVRT_LevelSelectionManager.h"
#include "jeep/KVRT_MainMenuManager.h"
#include "jeep/KVRT_SetPopText.h"
#include "jeep/KVRT_SoundManager.h"
#include "jeep/KVRT_StopHandlerScript.h"
#include "jeep/KVRT_VehicleSelector.h"
#include "jeep/KVRT_WaterDetector.h"
#include "jeep/HeldBackByDialogs.h"
#include "jeep/LevelFailNotice.h"
#include "jeep/StopGuide.h"
#include "jeep/TutorialFastForward.h"
#include "jeep/checkpointcount.h"

namespace {

constexpr const char* kNamespace = "N904";

// Mode is given by the caller and T is deduced from the type tag, with REFLECTED_TYPE filling both
// parameters. The members are taken from C, the shared template, so Mode has to be the mode T is
// built on: KVRT_GameplayJeep1 goes with JeepMode1.
template <class Mode, class T>
void addLevelController(eng::TypeTag<T> type, const std::string& name) {
    using C = N904::KVRT_GameplayJeep<Mode>;
    // The builder is kept in a variable because one more operation may be added after the chain
    // has ended.
    auto b = eng::types().add(type, name, kNamespace);
    // instance, isTimeStarted and gameOverFall are static, and the address of a static member is
    // an ordinary pointer and not a member pointer, so they go through staticField. within(0, 1e6)
    // comes right after tutrialStringIndex in the chain; keep the two together when entries are
    // moved.
    b.staticField(REFLECTED(C, instance))
        .field(REFLECTED(C, startPoints))
        .field(REFLECTED(C, arrowDirectionScript))
        .field(REFLECTED(C, Levels))
        .field(REFLECTED(C, CurrentLevelVehicle))
        .field(REFLECTED(C, tutorialDialogueBox))
        .field(REFLECTED(C, tutorialText))
        .field(REFLECTED(C, tutrialString))
        .field(REFLECTED(C, tutrialStringIndex)).within(0, 1e6)
        .field(REFLECTED(C, PuaseDailogue))
        .field(REFLECTED(C, GamePlayControls))
        .field(REFLECTED(C, Levelfail))
        .field(REFLECTED(C, objectiveDialogue))
        .field(REFLECTED(C, objectiveText))
        .field(REFLECTED(C, mainCamera))
        .field(REFLECTED(C, timerText))
        .field(REFLECTED(C, timeLeft))
        .field(REFLECTED(C, gettimebutton))
        .field(REFLECTED(C, getrewardpanel))
        .field(REFLECTED(C, countdownText))
        .field(REFLECTED(C, countdownTime))
        .field(REFLECTED(C, isCountingDown))
        .field(REFLECTED(C, levelNumber))
        .field(REFLECTED(C, currentLevel))
        .field(REFLECTED(C, currentParkingNo))
        .field(REFLECTED(C, specialMissioniNo))
        .field(REFLECTED(C, isTestingModeOn))
        .staticField(REFLECTED(C, isTimeStarted))
        .field(REFLECTED(C, currentLevelTime))
        .staticField(REFLECTED(C, gameOverFall))
        .field(REFLECTED(C, isTimeEnded))
        .op(REFLECTED(C, puaseButtonClicked))
        .op(REFLECTED(C, ResumeButtonClicked))
        .op(REFLECTED(C, restart))
        .op(REFLECTED(C, Home))
        .op(REFLECTED(C, NextLevel))
        .op(REFLECTED(C, okButtonClicked))
        .op(REFLECTED(C, HitRightButton))
        .op(REFLECTED(C, HitLeftButton))
        .op(REFLECTED(C, ShowTutorial))
        .op(REFLECTED(C, opengetrewardpanel))
        .op(REFLECTED(C, canelreward))
        .op(REFLECTED(C, timeendless))
        .op(REFLECTED(C, TimeLeft));
    // if constexpr drops the statement when the template is instantiated for a mode whose flag is
    // false: JeepMode1 gets SkipTutrial, JeepMode2 is left without it.
    if constexpr (Mode::skipTutorialBindable) b.op(REFLECTED(C, SkipTutrial));
}

// One list serves both route classes, so a member named here has to exist for both modes, and a
// new one shows up in both at once.
template <class Mode, class T>
void addStopRoute(eng::TypeTag<T> type, const std::string& name) {
    using C = N904::KVRT_StopHandlerScript<Mode>;
    eng::types()
        .add(type, name, kNamespace)
        .field(REFLECTED(C, SequenceViseStops))
        .field(REFLECTED(C, arrowDirectionScript))
        .field(REFLECTED(C, currentVehicle))
        .field(REFLECTED(C, CurrentVehicleSpawnPosition))
        .field(REFLECTED(C, civilionPickupscripts))
        .field(REFLECTED(C, civilionDropScripts))
        .field(REFLECTED(C, LevelCompletePanel))
        .field(REFLECTED(C, vehicleCamera))
        .field(REFLECTED(C, Controls))
        .field(REFLECTED(C, objectiveDialogue))
        .field(REFLECTED(C, objectiveText))
        .field(REFLECTED(C, ObjectiveString))
        .field(REFLECTED(C, currentIndex))
        .field(REFLECTED(C, currentLevel))
        .op(REFLECTED(C, ActivateCurrentStop))
        .op(REFLECTED(C, ActivateNewSpot))
        .op(REFLECTED(C, showGameOver));
}

template <class Mode, class T>
void addDestination(eng::TypeTag<T> type, const std::string& name) {
    using C = N904::KVRT_DestinationScript<Mode>;
    eng::types()
        .add(type, name, kNamespace)
        .field(REFLECTED(C, cameraObject))
        .field(REFLECTED(C, ParentObject))
        .field(REFLECTED(C, currentVehicle))
        .field(REFLECTED(C, gamePlayScript))
        .field(REFLECTED(C, isParkingFill))
        .field(REFLECTED(C, isServiceStationParking))
        .field(REFLECTED(C, isFinalPoint))
        // The static event reads as a list of listeners: its length.
        .staticProperty("ResetParkingImage", [] {
            // Listeners added at run time and persistent ones are counted separately, so 2 of the
            // first and 1 of the second read as 3. The event is static, so the number is not tied
            // to one destination object.
            return static_cast<int>(C::ResetParkingImage.runtimeCount() + C::ResetParkingImage.persistentCount());
        });
}

// Takes the members from T and needs no Mode argument. A helper of the same name stands in
// FrontEndTypes.cpp; the unnamed namespace in each file keeps the two apart.
template <class T>
void addLevelSelection(eng::TypeTag<T> type, const std::string& name) {
    eng::types()
        .add(type, name, "N904")
        .field(REFLECTED(T, lockImages))
        .field(REFLECTED(T, levelSlidesButtons))
        .field(REFLECTED(T, loadingScreen))
        .field(REFLECTED(T, totalUnlockedLevel))
        .op(REFLECTED(T, LevelClicked))
        .op(REFLECTED(T, Home));
}
// The checkpoint classes are declared outside N904, so add gets no namespace here. The members are
// inherited from CheckpointManagerBase, and the lookup through T finds them there.
template <class T>
void addCheckpointManager(eng::TypeTag<T> type, const std::string& name) {
    eng::types()
        .add(type, name)
        .field(REFLECTED(T, playerTransform))
        .field(REFLECTED(T, checkpoints))
        .field(REFLECTED(T, currentCheckpointIndex))
        .field(REFLECTED(T, gameoverpanel))
        .field(REFLECTED(T, resumepanel))
        .op(REFLECTED(T, Respawn))
        .op(REFLECTED(T, nextpoint))
        .op(REFLECTED(T, canelresume));
}

// The screens before a level (main menu, vehicle and level selection), the checkpoints and
// the water of the levels.
void registerFrontEndClasses() {
    using namespace N904;
    // A reference is needed: additions to a copy would never reach the registry that the helpers
    // fetch through eng::types().
    eng::TypeRegistry& t = eng::types();
    // registerFrontEndTypes lists the same classes and members with hand-written strings, so an
    // entry added to only one of the two lists is missing from the other.
    t.add(REFLECTED_TYPE(KVRT_MainMenuManager), "N904")
        .field(REFLECTED(KVRT_MainMenuManager, mainMenuPanel))
        .field(REFLECTED(KVRT_MainMenuManager, Lockbutton))
        .field(REFLECTED(KVRT_MainMenuManager, R57button))
        .op(REFLECTED(KVRT_MainMenuManager, LevelSelection))
        .op(REFLECTED(KVRT_MainMenuManager, MoreApps))
        .op(REFLECTED(KVRT_MainMenuManager, RateUs))
        .op(REFLECTED(KVRT_MainMenuManager, openinstall))
        .op(REFLECTED(KVRT_MainMenuManager, moregames))
        .op(REFLECTED(KVRT_MainMenuManager, LoadR57))
        .op(REFLECTED(KVRT_MainMenuManager, unlockR57));

    t.add(REFLECTED_TYPE(KVRT_VehicleSelector), "N904")
        .field(REFLECTED(KVRT_VehicleSelector, vehicleList))
        .field(REFLECTED(KVRT_VehicleSelector, loadingScreen))
        .field(REFLECTED(KVRT_VehicleSelector, disableButton))
        .property("index", [](const KVRT_VehicleSelector& v) { return v.selected(); })
        .op(REFLECTED(KVRT_VehicleSelector, ToggleLeft))
        .op(REFLECTED(KVRT_VehicleSelector, ToggleRight))
        .op(REFLECTED(KVRT_VehicleSelector, ConfirmSelectButton))
        .op(REFLECTED(KVRT_VehicleSelector, GotoMainMenu));

    addLevelSelection(REFLECTED_TYPE(KVRT_LevelSelectionManagerJeep1));
    addLevelSelection(REFLECTED_TYPE(KVRT_LevelSelectionManagerJeep2));

    addCheckpointManager(REFLECTED_TYPE(CheckpointManager));
    addCheckpointManager(REFLECTED_TYPE(CheckpointManager2));
    t.add(REFLECTED_TYPE(checkpointcount)).field(REFLECTED(checkpointcount, checkpointManager));
    t.add(REFLECTED_TYPE(checkpointcount2)).field(REFLECTED(checkpointcount2, checkpointManager2));
    t.add(REFLECTED_TYPE(KVRT_WaterDetector), "N904").field(REFLECTED(KVRT_WaterDetector, levelFailPanel));
}

}  // namespace

void registerJeepClasses() {
    using namespace N904;
    eng::TypeRegistry& t = eng::types();
    // PlaySound and the two instance entries are static, so they are registered on the class and
    // need no object; the other entries belong to one manager object.
    t.add(REFLECTED_TYPE(KVRT_SoundManager), kNamespace)
        .field(REFLECTED(KVRT_SoundManager, button))
        .field(REFLECTED(KVRT_SoundManager, MainMenu))
        .field(REFLECTED(KVRT_SoundManager, GamePlayJeep1))
        .field(REFLECTED(KVRT_SoundManager, GamePlayJeep2))
        .field(REFLECTED(KVRT_SoundManager, PanelsClip))
        .field(REFLECTED(KVRT_SoundManager, LevelComplete))
        .field(REFLECTED(KVRT_SoundManager, LevelFail))
        .field(REFLECTED(KVRT_SoundManager, JeepSelection))
        .field(REFLECTED(KVRT_SoundManager, CoinCollect))
        .field(REFLECTED(KVRT_SoundManager, soundSource))
        .field(REFLECTED(KVRT_SoundManager, musicSource))
        .staticField(REFLECTED(KVRT_SoundManager, Instance))
        .staticField(REFLECTED(KVRT_SoundManager, soundInstance))
        .staticOp(REFLECTED(KVRT_SoundManager, PlaySound));
    t.add(REFLECTED_TYPE(KVRT_ArrowDirection), kNamespace)
        .field(REFLECTED(KVRT_ArrowDirection, lookAtTarget))
        .field(REFLECTED(KVRT_ArrowDirection, currentLevel));
    t.add(REFLECTED_TYPE(ArrowFacing), kNamespace)
        .field(REFLECTED(ArrowFacing, viewer))
        .field(REFLECTED(ArrowFacing, tilt));
    // Unset entries in either list are skipped, and an empty dialogs list leaves the buttons open
    // to presses. With two dialogs, one shown is enough to block every button listed.
    t.add(REFLECTED_TYPE(HeldBackByDialogs), kNamespace)
        .field(REFLECTED(HeldBackByDialogs, dialogs))
        .field(REFLECTED(HeldBackByDialogs, buttons));
    t.add(REFLECTED_TYPE(LevelFailNotice), kNamespace)
        .field(REFLECTED(LevelFailNotice, message))
        .field(REFLECTED(LevelFailNotice, controls))
        .field(REFLECTED(LevelFailNotice, outOfTimeKey))
        .field(REFLECTED(LevelFailNotice, inWaterKey));
    // The type is a template instance, so its name is given by hand and not taken from the C++
    // spelling. REFLECTED copes with it because one template argument brings no comma; a type with
    // two would be split by the preprocessor and need an alias first.
    t.add<TutorialFastForward<JeepMode1>>("TutorialFastForwardJeep1", kNamespace)
        .field(REFLECTED(TutorialFastForward<JeepMode1>, level))
        .op(REFLECTED(TutorialFastForward<JeepMode1>, Skip));
    t.add<TutorialFastForward<JeepMode2>>("TutorialFastForwardJeep2", kNamespace)
        .field(REFLECTED(TutorialFastForward<JeepMode2>, level))
        .op(REFLECTED(TutorialFastForward<JeepMode2>, Skip));
    t.add(REFLECTED_TYPE(StopGuide), kNamespace)
        .field(REFLECTED(StopGuide, target))
        .field(REFLECTED(StopGuide, vehicle))
        .field(REFLECTED(StopGuide, camera))
        .field(REFLECTED(StopGuide, distanceText))
        .field(REFLECTED(StopGuide, unitKey))
        .field(REFLECTED(StopGuide, edgePointer))
        .field(REFLECTED(StopGuide, pointerSprite))
        .field(REFLECTED(StopGuide, edgeInset))
        .field(REFLECTED(StopGuide, markerHeight));
    t.add(REFLECTED_TYPE(KVRT_AutoMoveAndRotate), kNamespace)
        .field(REFLECTED(KVRT_AutoMoveAndRotate, moveUnitsPerSecond))
        .field(REFLECTED(KVRT_AutoMoveAndRotate, rotateDegreesPerSecond))
        .field(REFLECTED(KVRT_AutoMoveAndRotate, ignoreTimescale));
    t.add(REFLECTED_TYPE(KVRT_SetPopText), kNamespace)
        .field(REFLECTED(KVRT_SetPopText, floatingTextObject))
        .field(REFLECTED(KVRT_SetPopText, floatingTextanimator))
        .op(REFLECTED(KVRT_SetPopText, ShowFloatingText));
    // Registered by name alone: no fields or operations are exposed for this type.
    t.add(REFLECTED_TYPE(KVRT_CheckPointsSpawner), kNamespace);
    t.add(REFLECTED_TYPE(KVRT_GUIManager), kNamespace)
        .field(REFLECTED(KVRT_GUIManager, tipsPanel))
        .field(REFLECTED(KVRT_GUIManager, pausePanel))
        .op(REFLECTED(KVRT_GUIManager, ShowPausePanel))
        .op(REFLECTED(KVRT_GUIManager, HidePausePanel))
        .op(REFLECTED(KVRT_GUIManager, HideTipsPanel))
        .op(REFLECTED(KVRT_GUIManager, GotoHomeMenu))
        .op(REFLECTED(KVRT_GUIManager, RestartLevel))
        .op(REFLECTED(KVRT_GUIManager, GoToNextLevel));
    // The mode and the class have to match in each of these six calls; nothing in the helper
    // signatures compares the two.
    addLevelController<JeepMode1>(REFLECTED_TYPE(KVRT_GameplayJeep1));
    addLevelController<JeepMode2>(REFLECTED_TYPE(KVRT_GameplayJeep2));
    addStopRoute<JeepMode1>(REFLECTED_TYPE(KVRT_StopHandlerScriptJeep1));
    addStopRoute<JeepMode2>(REFLECTED_TYPE(KVRT_StopHandlerScriptJeep2));
    addDestination<JeepMode1>(REFLECTED_TYPE(KVRT_DestinationScriptJeep1));
    addDestination<JeepMode2>(REFLECTED_TYPE(KVRT_DestinationScriptJeep2));
    // registerFrontEndClasses sits in the unnamed namespace, so other files cannot call it and its
    // classes are added through this call.
    registerFrontEndClasses();
}
