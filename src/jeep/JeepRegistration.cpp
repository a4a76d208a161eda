#include "jeep/JeepRegistration.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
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
#include "jeep/checkpointcount.h"

namespace {

constexpr const char* kNamespace = "N904";

template <class T, class Mode>
void addLevelController(const char* name) {
    using C = N904::KVRT_GameplayJeep<Mode>;
    auto b = eng::types().add<T>(name, kNamespace);
    b.staticField("instance", &C::instance)
        .field("startPoints", &C::startPoints)
        .field("arrowDirectionScript", &C::arrowDirectionScript)
        .field("Levels", &C::Levels)
        .field("CurrentLevelVehicle", &C::CurrentLevelVehicle)
        .field("tutorialDialogueBox", &C::tutorialDialogueBox)
        .field("tutorialText", &C::tutorialText)
        .field("tutrialString", &C::tutrialString)
        .field("tutrialStringIndex", &C::tutrialStringIndex).within(0, 1e6)
        .field("PuaseDailogue", &C::PuaseDailogue)
        .field("GamePlayControls", &C::GamePlayControls)
        .field("Levelfail", &C::Levelfail)
        .field("objectiveDialogue", &C::objectiveDialogue)
        .field("objectiveText", &C::objectiveText)
        .field("mainCamera", &C::mainCamera)
        .field("timerText", &C::timerText)
        .field("timeLeft", &C::timeLeft)
        .field("gettimebutton", &C::gettimebutton)
        .field("getrewardpanel", &C::getrewardpanel)
        .field("countdownText", &C::countdownText)
        .field("countdownTime", &C::countdownTime)
        .field("isCountingDown", &C::isCountingDown)
        .field("levelNumber", &C::levelNumber)
        .field("currentLevel", &C::currentLevel)
        .field("currentParkingNo", &C::currentParkingNo)
        .field("specialMissioniNo", &C::specialMissioniNo)
        .field("isTestingModeOn", &C::isTestingModeOn)
        .staticField("isTimeStarted", &C::isTimeStarted)
        .field("currentLevelTime", &C::currentLevelTime)
        .staticField("gameOverFall", &C::gameOverFall)
        .field("isTimeEnded", &C::isTimeEnded)
        .op("puaseButtonClicked", &C::puaseButtonClicked)
        .op("ResumeButtonClicked", &C::ResumeButtonClicked)
        .op("restart", &C::restart)
        .op("Home", &C::Home)
        .op("NextLevel", &C::NextLevel)
        .op("okButtonClicked", &C::okButtonClicked)
        .op("HitRightButton", &C::HitRightButton)
        .op("HitLeftButton", &C::HitLeftButton)
        .op("ShowTutorial", &C::ShowTutorial)
        .op("opengetrewardpanel", &C::opengetrewardpanel)
        .op("canelreward", &C::canelreward)
        .op("timeendless", &C::timeendless)
        .op("TimeLeft", &C::TimeLeft);
    if constexpr (Mode::skipTutorialBindable) b.op("SkipTutrial", &C::SkipTutrial);
}

template <class T, class Mode>
void addStopRoute(const char* name) {
    using C = N904::KVRT_StopHandlerScript<Mode>;
    eng::types()
        .add<T>(name, kNamespace)
        .field("SequenceViseStops", &C::SequenceViseStops)
        .field("arrowDirectionScript", &C::arrowDirectionScript)
        .field("currentVehicle", &C::currentVehicle)
        .field("CurrentVehicleSpawnPosition", &C::CurrentVehicleSpawnPosition)
        .field("civilionPickupscripts", &C::civilionPickupscripts)
        .field("civilionDropScripts", &C::civilionDropScripts)
        .field("LevelCompletePanel", &C::LevelCompletePanel)
        .field("vehicleCamera", &C::vehicleCamera)
        .field("Controls", &C::Controls)
        .field("objectiveDialogue", &C::objectiveDialogue)
        .field("objectiveText", &C::objectiveText)
        .field("ObjectiveString", &C::ObjectiveString)
        .field("currentIndex", &C::currentIndex)
        .field("currentLevel", &C::currentLevel)
        .op("ActivateCurrentStop", &C::ActivateCurrentStop)
        .op("ActivateNewSpot", &C::ActivateNewSpot)
        .op("showGameOver", &C::showGameOver);
}

template <class T, class Mode>
void addDestination(const char* name) {
    using C = N904::KVRT_DestinationScript<Mode>;
    eng::types()
        .add<T>(name, kNamespace)
        .field("cameraObject", &C::cameraObject)
        .field("ParentObject", &C::ParentObject)
        .field("currentVehicle", &C::currentVehicle)
        .field("gamePlayScript", &C::gamePlayScript)
        .field("isParkingFill", &C::isParkingFill)
        .field("isServiceStationParking", &C::isServiceStationParking)
        .field("isFinalPoint", &C::isFinalPoint)
        // The static event reads as a list of listeners: its length.
        .staticProperty("ResetParkingImage", [] {
            return static_cast<int>(C::ResetParkingImage.runtimeCount() + C::ResetParkingImage.persistentCount());
        });
}

template <class T>
void addLevelSelection(const char* name) {
    eng::types()
        .add<T>(name, "N904")
        .field("lockImages", &T::lockImages)
        .field("levelSlidesButtons", &T::levelSlidesButtons)
        .field("loadingScreen", &T::loadingScreen)
        .field("totalUnlockedLevel", &T::totalUnlockedLevel)
        .op("LevelClicked", &T::LevelClicked)
        .op("Home", &T::Home);
}
template <class T>
void addCheckpointManager(const char* name) {
    eng::types()
        .add<T>(name)
        .field("playerTransform", &T::playerTransform)
        .field("checkpoints", &T::checkpoints)
        .field("currentCheckpointIndex", &T::currentCheckpointIndex)
        .field("gameoverpanel", &T::gameoverpanel)
        .field("resumepanel", &T::resumepanel)
        .op("Respawn", &T::Respawn)
        .op("nextpoint", &T::nextpoint)
        .op("canelresume", &T::canelresume);
}

// The screens before a level (main menu, vehicle and level selection), the checkpoints and
// the water of the levels.
void registerFrontEndClasses() {
    using namespace N904;
    eng::TypeRegistry& t = eng::types();
    t.add<KVRT_MainMenuManager>("KVRT_MainMenuManager", "N904")
        .field("mainMenuPanel", &KVRT_MainMenuManager::mainMenuPanel)
        .field("Lockbutton", &KVRT_MainMenuManager::Lockbutton)
        .field("R57button", &KVRT_MainMenuManager::R57button)
        .op("LevelSelection", &KVRT_MainMenuManager::LevelSelection)
        .op("MoreApps", &KVRT_MainMenuManager::MoreApps)
        .op("RateUs", &KVRT_MainMenuManager::RateUs)
        .op("openinstall", &KVRT_MainMenuManager::openinstall)
        .op("moregames", &KVRT_MainMenuManager::moregames)
        .op("LoadR57", &KVRT_MainMenuManager::LoadR57)
        .op("unlockR57", &KVRT_MainMenuManager::unlockR57);

    t.add<KVRT_VehicleSelector>("KVRT_VehicleSelector", "N904")
        .field("vehicleList", &KVRT_VehicleSelector::vehicleList)
        .field("loadingScreen", &KVRT_VehicleSelector::loadingScreen)
        .field("disableButton", &KVRT_VehicleSelector::disableButton)
        .property("index", [](const KVRT_VehicleSelector& v) { return v.selected(); })
        .op("ToggleLeft", &KVRT_VehicleSelector::ToggleLeft)
        .op("ToggleRight", &KVRT_VehicleSelector::ToggleRight)
        .op("ConfirmSelectButton", &KVRT_VehicleSelector::ConfirmSelectButton)
        .op("GotoMainMenu", &KVRT_VehicleSelector::GotoMainMenu);

    addLevelSelection<KVRT_LevelSelectionManagerJeep1>("KVRT_LevelSelectionManagerJeep1");
    addLevelSelection<KVRT_LevelSelectionManagerJeep2>("KVRT_LevelSelectionManagerJeep2");

    addCheckpointManager<CheckpointManager>("CheckpointManager");
    addCheckpointManager<CheckpointManager2>("CheckpointManager2");
    t.add<checkpointcount>("checkpointcount").field("checkpointManager", &checkpointcount::checkpointManager);
    t.add<checkpointcount2>("checkpointcount2").field("checkpointManager2", &checkpointcount2::checkpointManager2);
    t.add<KVRT_WaterDetector>("KVRT_WaterDetector", "N904").field("levelFailPanel", &KVRT_WaterDetector::levelFailPanel);
}

}  // namespace

void registerJeepClasses() {
    using namespace N904;
    eng::TypeRegistry& t = eng::types();
    t.add<KVRT_SoundManager>("KVRT_SoundManager", kNamespace)
        .field("button", &KVRT_SoundManager::button)
        .field("MainMenu", &KVRT_SoundManager::MainMenu)
        .field("GamePlayJeep1", &KVRT_SoundManager::GamePlayJeep1)
        .field("GamePlayJeep2", &KVRT_SoundManager::GamePlayJeep2)
        .field("PanelsClip", &KVRT_SoundManager::PanelsClip)
        .field("LevelComplete", &KVRT_SoundManager::LevelComplete)
        .field("LevelFail", &KVRT_SoundManager::LevelFail)
        .field("JeepSelection", &KVRT_SoundManager::JeepSelection)
        .field("CoinCollect", &KVRT_SoundManager::CoinCollect)
        .field("soundSource", &KVRT_SoundManager::soundSource)
        .field("musicSource", &KVRT_SoundManager::musicSource)
        .staticField("Instance", &KVRT_SoundManager::Instance)
        .staticField("soundInstance", &KVRT_SoundManager::soundInstance)
        .staticOp("PlaySound", &KVRT_SoundManager::PlaySound);
    t.add<KVRT_ArrowDirection>("KVRT_ArrowDirection", kNamespace)
        .field("lookAtTarget", &KVRT_ArrowDirection::lookAtTarget)
        .field("currentLevel", &KVRT_ArrowDirection::currentLevel);
    t.add<KVRT_AutoMoveAndRotate>("KVRT_AutoMoveAndRotate", kNamespace)
        .field("moveUnitsPerSecond", &KVRT_AutoMoveAndRotate::moveUnitsPerSecond)
        .field("rotateDegreesPerSecond", &KVRT_AutoMoveAndRotate::rotateDegreesPerSecond)
        .field("ignoreTimescale", &KVRT_AutoMoveAndRotate::ignoreTimescale);
    t.add<KVRT_SetPopText>("KVRT_SetPopText", kNamespace)
        .field("floatingTextObject", &KVRT_SetPopText::floatingTextObject)
        .field("floatingTextanimator", &KVRT_SetPopText::floatingTextanimator)
        .op("ShowFloatingText", &KVRT_SetPopText::ShowFloatingText);
    t.add<KVRT_CheckPointsSpawner>("KVRT_CheckPointsSpawner", kNamespace);
    t.add<KVRT_GUIManager>("KVRT_GUIManager", kNamespace)
        .field("tipsPanel", &KVRT_GUIManager::tipsPanel)
        .field("pausePanel", &KVRT_GUIManager::pausePanel)
        .op("ShowPausePanel", &KVRT_GUIManager::ShowPausePanel)
        .op("HidePausePanel", &KVRT_GUIManager::HidePausePanel)
        .op("HideTipsPanel", &KVRT_GUIManager::HideTipsPanel)
        .op("GotoHomeMenu", &KVRT_GUIManager::GotoHomeMenu)
        .op("RestartLevel", &KVRT_GUIManager::RestartLevel)
        .op("GoToNextLevel", &KVRT_GUIManager::GoToNextLevel);
    addLevelController<KVRT_GameplayJeep1, JeepMode1>("KVRT_GameplayJeep1");
    addLevelController<KVRT_GameplayJeep2, JeepMode2>("KVRT_GameplayJeep2");
    addStopRoute<KVRT_StopHandlerScriptJeep1, JeepMode1>("KVRT_StopHandlerScriptJeep1");
    addStopRoute<KVRT_StopHandlerScriptJeep2, JeepMode2>("KVRT_StopHandlerScriptJeep2");
    addDestination<KVRT_DestinationScriptJeep1, JeepMode1>("KVRT_DestinationScriptJeep1");
    addDestination<KVRT_DestinationScriptJeep2, JeepMode2>("KVRT_DestinationScriptJeep2");
    registerFrontEndClasses();
}
