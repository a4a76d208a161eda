/*
 * Checks the reflection registry against a hand-written table of class, field and operation names.
 * The fixture starts an engine and registers the game classes, then the test walks the table: it
 * finds each class by its short name, compares the qualified name and looks up the listed members
 * one by one. Instance and static members sit in separate lists because one lookup serves both and
 * only the isStatic flag tells them apart. The test loads no scene, so it covers names and flags,
 * not field types, values or behaviour.
 */
#include <gtest/gtest.h>

#include "GameRegistration.h"
#include "engine/reflect/Reflect.h"
#include "support/EngineFixture.h"

namespace {

// Scenes bind and scenarios reach fields and operations by their exact names; a member that is
// missing, misspelt or registered on the wrong class breaks them silently.
struct Members {
    // The key passed to eng::types().find(), without any namespace: KVRT_GUIManager, not
    // N904::KVRT_GUIManager. It also labels failures.
    const char* type;
    // Differs from the lookup key for classes in N904 and equals it for classes outside a
    // namespace, such as Health.
    const char* qualified;
    // Instance fields: each must exist and must not be flagged static. The table fills this struct
    // by position, so the order of these members is also the column order of a row.
    std::vector<std::string> fields;
    std::vector<std::string> staticFields;
    std::vector<std::string> ops;
    std::vector<std::string> staticOps;
    // Names whose field lookup must give null. Operations have no such column, so only fields can
    // be ruled out.
    std::vector<std::string> absentFields;
};

class MemberNamesTest : public EngineFixture {
protected:
    // GoogleTest calls this after the fixture's constructor, so the engine already exists when the
    // classes are registered. Registration has to come before the test body, which reads
    // eng::types() directly and does not boot the game.
    void SetUp() override { registerGameClasses(); }
};

// The check runs one way: a listed name must be found, while an extra registered member that no
// row mentions goes unreported. A member added to a class is therefore covered only once its name
// is added here. The spelling is part of the name, so changing one here without changing its
// registration makes the lookup fail.
TEST_F(MemberNamesTest, EveryNamedMemberIsReachableUnderItsExactName) {
    // The twins of the jeep game share their members.
    const std::vector<std::string> levelFields = {
        "startPoints", "arrowDirectionScript", "Levels", "CurrentLevelVehicle", "tutorialDialogueBox", "tutorialText",
        "tutrialString", "tutrialStringIndex", "PuaseDailogue", "GamePlayControls", "Levelfail", "objectiveDialogue",
        "objectiveText", "mainCamera", "timerText", "timeLeft", "gettimebutton", "getrewardpanel", "countdownText",
        "countdownTime", "isCountingDown", "levelNumber", "currentLevel", "currentParkingNo", "specialMissioniNo",
        "isTestingModeOn", "currentLevelTime", "isTimeEnded"};
    const std::vector<std::string> levelStatics = {"instance", "isTimeStarted", "gameOverFall"};
    // Case counts: TimeLeft here is an operation, while timeLeft in levelFields is a field. Each
    // goes through its own lookup, operation() or field().
    const std::vector<std::string> levelOps = {"puaseButtonClicked", "ResumeButtonClicked", "restart", "Home",
                                               "NextLevel", "okButtonClicked", "HitRightButton", "HitLeftButton",
                                               "ShowTutorial", "opengetrewardpanel", "canelreward", "timeendless",
                                               "TimeLeft"};
    // Copied because the second twin uses the list without the extra name: KVRT_GameplayJeep1 is
    // checked for 14 operations, KVRT_GameplayJeep2 for 13.
    std::vector<std::string> levelOps1 = levelOps;
    levelOps1.push_back("SkipTutrial");
    const std::vector<std::string> routeFields = {
        "SequenceViseStops", "arrowDirectionScript", "currentVehicle", "CurrentVehicleSpawnPosition",
        "civilionPickupscripts", "civilionDropScripts", "LevelCompletePanel", "Controls", "objectiveDialogue",
        "objectiveText", "ObjectiveString", "currentIndex", "currentLevel"};
    const std::vector<std::string> routeOps = {"ActivateCurrentStop", "ActivateNewSpot", "showGameOver"};
    // ResetParkingImage is not in this list because it must be static; both rows that use the list
    // name it in their static column.
    const std::vector<std::string> destinationFields = {"cameraObject",  "ParentObject",           "currentVehicle",
                                                        "gamePlayScript", "isParkingFill",         "isServiceStationParking",
                                                        "isFinalPoint"};
    // In the Health row, health and NextScene are instance fields, DownHealth is an instance
    // operation and Initialize a static one. A row of empty lists, as for KVRT_CheckPointsSpawner,
    // still checks that the class is registered and has the right qualified name. The last column
    // keeps similar classes and names apart: RewardCanvas has rewardPanels but no rewardPanel, and
    // GetSpeed2 lacks the getcarbutton that GetSpeed has.
    const Members table[] = {
        {"KVRT_GameplayJeep1", "N904::KVRT_GameplayJeep1", levelFields, levelStatics, levelOps1, {}, {}},
        {"KVRT_GameplayJeep2", "N904::KVRT_GameplayJeep2", levelFields, levelStatics, levelOps, {}, {}},
        {"KVRT_GUIManager", "N904::KVRT_GUIManager", {"tipsPanel", "pausePanel"}, {},
         {"ShowPausePanel", "HidePausePanel", "HideTipsPanel", "GotoHomeMenu", "RestartLevel", "GoToNextLevel"}, {},
         {}},
        {"KVRT_StopHandlerScriptJeep1", "N904::KVRT_StopHandlerScriptJeep1", routeFields, {}, routeOps, {}, {}},
        {"KVRT_StopHandlerScriptJeep2", "N904::KVRT_StopHandlerScriptJeep2", routeFields, {}, routeOps, {}, {}},
        {"KVRT_DestinationScriptJeep1", "N904::KVRT_DestinationScriptJeep1", destinationFields, {"ResetParkingImage"},
         {}, {}, {"currentParking"}},
        {"KVRT_DestinationScriptJeep2", "N904::KVRT_DestinationScriptJeep2", destinationFields, {"ResetParkingImage"},
         {}, {}, {"currentParking"}},
        {"KVRT_SoundManager", "N904::KVRT_SoundManager",
         {"button", "MainMenu", "GamePlayJeep1", "GamePlayJeep2", "PanelsClip", "LevelComplete", "LevelFail",
          "JeepSelection", "CoinCollect", "soundSource", "musicSource"},
         {"Instance", "soundInstance"}, {}, {"PlaySound"}, {}},
        {"KVRT_ArrowDirection", "N904::KVRT_ArrowDirection", {"lookAtTarget", "currentLevel"}, {}, {}, {}, {}},
        {"KVRT_AutoMoveAndRotate", "N904::KVRT_AutoMoveAndRotate",
         {"moveUnitsPerSecond", "rotateDegreesPerSecond", "ignoreTimescale"}, {}, {}, {}, {"m_LastRealTime"}},
        {"KVRT_SetPopText", "N904::KVRT_SetPopText", {"floatingTextObject", "floatingTextanimator"}, {},
         {"ShowFloatingText"}, {}, {}},
        {"KVRT_CheckPointsSpawner", "N904::KVRT_CheckPointsSpawner", {}, {}, {}, {}, {}},
        {"Constant", "Constant",
         {"isTest", "nStatus", "bAdProj", "bReward", "nPlan", "sChannel", "nAge", "rewardEvent"}, {"instance"},
         {"getStatus", "getAdProj", "getReward", "getChannel", "getRuanZhu", "getAge", "getPlan", "exit", "moreGame",
          "clickYS", "clickKF", "showTip", "wuchu", "changeState", "openVideo", "openNativeIcon", "closeNativeIcon",
          "androidJni"},
         {}, {}},
        {"RewardNode", "RewardNode", {}, {}, {"RewardSuccess"}, {}, {}},
        {"ChangeState", "ChangeState", {}, {}, {"ChangeState_"}, {}, {}},
        {"ChangeState_Start", "ChangeState_Start", {}, {}, {}, {}, {}},
        {"Ads_Reward", "Ads_Reward", {}, {"Instance"}, {"OpenVideo"}, {}, {}},
        {"Health", "Health", {"health", "NextScene"}, {}, {"DownHealth"}, {"Initialize"}, {}},
        {"DataStoreManage", "DataStoreManage", {}, {"Instance"},
         {"SetStringData", "SetIntData", "SetFloatData", "SetBoolData", "GetStringData", "GetIntData", "GetFloatData",
          "GetBoolData", "GetStringData_Auto", "GetIntData_Auto", "GetFloatData_Auto", "GetBoolData_Auto",
          "DataGet_Type", "DataGet_Auto_Type", "DataDeleteAll"},
         {}, {}},
        {"KVRT_MainMenuManager", "N904::KVRT_MainMenuManager", {"mainMenuPanel", "Lockbutton", "R57button"}, {},
         {"LevelSelection", "MoreApps", "RateUs", "openinstall", "moregames", "LoadR57", "unlockR57"}, {}, {}},
        {"KVRT_VehicleSelector", "N904::KVRT_VehicleSelector", {"vehicleList", "loadingScreen", "disableButton"}, {},
         {"ToggleLeft", "ToggleRight", "ConfirmSelectButton", "GotoMainMenu"}, {}, {}},
        {"KVRT_LevelSelectionManagerJeep1", "N904::KVRT_LevelSelectionManagerJeep1",
         {"lockImages", "levelSlidesButtons", "loadingScreen", "totalUnlockedLevel"}, {}, {"LevelClicked", "Home"}, {},
         {}},
        {"KVRT_LevelSelectionManagerJeep2", "N904::KVRT_LevelSelectionManagerJeep2",
         {"lockImages", "levelSlidesButtons", "loadingScreen", "totalUnlockedLevel"}, {}, {"LevelClicked", "Home"}, {},
         {}},
        {"CheckpointManager", "CheckpointManager",
         {"playerTransform", "checkpoints", "currentCheckpointIndex", "gameoverpanel", "resumepanel"}, {},
         {"Respawn", "nextpoint", "canelresume"}, {}, {}},
        {"CheckpointManager2", "CheckpointManager2",
         {"playerTransform", "checkpoints", "currentCheckpointIndex", "gameoverpanel", "resumepanel"}, {},
         {"Respawn", "nextpoint", "canelresume"}, {}, {}},
        {"checkpointcount", "checkpointcount", {"checkpointManager"}, {}, {}, {}, {}},
        {"checkpointcount2", "checkpointcount2", {"checkpointManager2"}, {}, {}, {}, {}},
        {"KVRT_WaterDetector", "N904::KVRT_WaterDetector", {"levelFailPanel"}, {}, {}, {}, {}},
        {"unlockvehicle", "unlockvehicle", {"left", "right", "unlockbutton", "countdownText", "getrewordpanel"},
         {"Instance"}, {"oppanel", "canelreward", "Showbutton", "UpdateCountdownText", "StopCountdown"}, {}, {}},
        {"FreeGetReward", "FreeGetReward", {"RewardPanel", "FreeGetCoinPanel", "FreeGetCarPanel"}, {"Instance"},
         {"FreeGetCoin", "FreeGetCar", "OpenCoinPanel", "OpenCarPanel", "ButtonOnGetCoin", "ButtonOnGetCar"}, {}, {}},
        {"GetSpeed", "GetSpeed", {"rb", "getcarbutton"}, {}, {"updatecar", "GetSpeeds", "GetCar"}, {}, {}},
        {"GetSpeed2", "GetSpeed2", {"rb"}, {}, {"updatecar", "GetSpeeds", "GetCar"}, {}, {"getcarbutton"}},
        {"rewardspeed", "rewardspeed", {"rewardpanel", "rewardspeeditem", "countdownText"}, {},
         {"getspeedreward", "canelspeedreward"}, {}, {}},
        {"EventManager", "EventManager", {}, {"Instance"}, {"TriggerEvent", "OnTipPopup"}, {}, {}},
        {"MyScript", "MyScript", {"mode", "button", "text"}, {}, {"OnMyEventTriggered"}, {}, {}},
        {"LoadingShow", "LoadingShow", {"objectToActivate", "progressBar", "imageToReplace", "randomSprites", "nowLevel"},
         {}, {"ActivateAndHideWithProgress"}, {}, {}},
        {"LoadingAnimation", "LoadingAnimation", {"loadingText", "animationSpeed"}, {}, {}, {}, {}},
        {"ConsoleDisplay", "ConsoleDisplay",
         {"consoleText", "errorColor", "normalColor", "detailedColor", "logMessages"}, {"Instance"},
         {"HandleLog", "UpdateConsoleText", "ClearConsole"}, {}, {}},
        {"RewardController", "RewardController", {"isPortrait", "isShowAni", "isDelayShows", "isReward", "currentCanvas"},
         {"Instance"}, {"ChangeThePanelState"}, {}, {}},
        {"RewardCanvas", "RewardCanvas", {"rewardPanels"}, {},
         {"ShowThisRewardPanel", "OnCloseBtnClick", "OnGetRewardBtnClick", "OnDoubleRewardBtnClick"}, {}, {"rewardPanel"}},
        {"RewardPanel", "RewardPanel", {"panelState", "isChangeState", "closeBtn", "delayTime"}, {}, {}, {}, {}},
        {"GameReward", "GameReward", {"btns", "time", "isShow", "RewardProps"}, {}, {"BtnTimeCloss"}, {}, {}},
        {"RewardLock", "RewardLock", {"button"}, {}, {"RewardTip", "unlocklevel"}, {}, {}},
        {"LevelSelectBtn", "LevelSelectBtn", {"levelName", "lockImg", "buttonNum"}, {}, {"LoadSelectScene"}, {}, {}},
    };
    for (const Members& m : table) {
        // The assertions below serve every row, so the trace adds the class name to their failure
        // messages. Without it a missing "Instance" could belong to any of several classes.
        SCOPED_TRACE(m.type);
        const eng::TypeInfo* type = eng::types().find(m.type);
        // Fatal, since the next line dereferences the pointer. ASSERT leaves the whole test and
        // not just this row, so one unregistered class also hides the results of the rows after
        // it.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->qualified, m.qualified);
        for (const std::string& f : m.fields) {
            // field() finds instance and static fields alike, so being found does not show the
            // kind; the flag check below does.
            const eng::FieldInfo* info = type->field(f);
            ASSERT_NE(info, nullptr) << f;
            // Not fatal: a wrong flag is reported and the loop goes on, so one run can show
            // several.
            EXPECT_FALSE(info->isStatic) << f;
        }
        for (const std::string& f : m.staticFields) {
            const eng::FieldInfo* info = type->field(f);
            ASSERT_NE(info, nullptr) << f;
            EXPECT_TRUE(info->isStatic) << f;
        }
        for (const std::string& o : m.ops) {
            const eng::OperationInfo* info = type->operation(o);
            ASSERT_NE(info, nullptr) << o;
            EXPECT_FALSE(info->isStatic) << o;
        }
        for (const std::string& o : m.staticOps) {
            const eng::OperationInfo* info = type->operation(o);
            ASSERT_NE(info, nullptr) << o;
            EXPECT_TRUE(info->isStatic) << o;
        }
        // Null is the pass here, and nothing is dereferenced, so the check need not be fatal.
        for (const std::string& f : m.absentFields) EXPECT_EQ(type->field(f), nullptr) << f;
    }
}

}  // namespace
