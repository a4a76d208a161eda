#include "rewards/RewardRegistration.h"

#include "engine/physics3d/Rigidbody.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "rewards/FreeGetReward.h"
#include "rewards/GameReward.h"
#include "rewards/GetSpeed.h"
#include "rewards/LevelSelectBtn.h"
#include "rewards/RewardCanvas.h"
#include "rewards/RewardController.h"
#include "rewards/RewardLock.h"
#include "rewards/RewardPanel.h"
#include "rewards/TrialRun.h"
#include "rewards/TrialStop.h"
#include "rewards/TrialsScreen.h"
#include "rewards/rewardspeed.h"
#include "rewards/unlockvehicle.h"

namespace {
template <class T>
void addGetSpeed(const char* name, bool hasCarButton) {
    auto type = eng::types().add<T>(name);
    type.field("rb", &T::rb);
    // Only mode 1 offers the bonus vehicle from a level; mode 2's component has no such button.
    if (hasCarButton) type.field("getcarbutton", &T::getcarbutton);
    type.op("updatecar", &T::updatecar).op("GetSpeeds", &T::GetSpeeds).op("GetCar", &T::GetCar);
}

// A scene binds a panel's buttons to the canvas with the panel as argument; scenes pass plain
// values, so the panel is named by its object name among the canvas's panels.
template <void (RewardCanvas::*Click)(RewardPanel&)>
void clickFor(RewardCanvas& canvas, const std::string& panelName) {
    for (const auto& p : canvas.rewardPanels)
        if (p && p->name() == panelName)
            if (RewardPanel* panel = p->getComponent<RewardPanel>()) return (canvas.*Click)(*panel);
    eng::log().error("RewardCanvas: no reward panel \"" + panelName + "\" on \"" + canvas.gameObject().path() + "\"");
}
}  // namespace

void registerRewardClasses() {
    eng::TypeRegistry& t = eng::types();
    t.add<unlockvehicle>("unlockvehicle")
        .staticField("Instance", &unlockvehicle::Instance)
        .field("left", &unlockvehicle::left)
        .field("right", &unlockvehicle::right)
        .field("unlockbutton", &unlockvehicle::unlockbutton)
        .field("countdownText", &unlockvehicle::countdownText)
        .field("getrewordpanel", &unlockvehicle::getrewordpanel)
        .property("countdownTime", [](const unlockvehicle& u) { return u.countdownSeconds(); })
        .property("isCountingDown", [](const unlockvehicle& u) { return u.countingDown(); })
        .op("oppanel", &unlockvehicle::oppanel)
        .op("canelreward", &unlockvehicle::canelreward)
        .op("Showbutton", &unlockvehicle::Showbutton)
        .op("UpdateCountdownText", &unlockvehicle::UpdateCountdownText)
        .op("StopCountdown", &unlockvehicle::StopCountdown);

    t.add<RewardController>("RewardController")
        .staticField("Instance", &RewardController::Instance)
        .field("isPortrait", &RewardController::isPortrait)
        .field("isShowAni", &RewardController::isShowAni)
        .field("isDelayShows", &RewardController::isDelayShows)
        .field("isReward", &RewardController::isReward)
        .field("currentCanvas", &RewardController::currentCanvas)
        .op("ChangeThePanelState", &RewardController::ChangeThePanelState);
    t.add<RewardCanvas>("RewardCanvas")
        .field("rewardPanels", &RewardCanvas::rewardPanels)
        .op("ShowThisRewardPanel", &RewardCanvas::ShowThisRewardPanel)
        .op("OnCloseBtnClick", &clickFor<&RewardCanvas::OnCloseBtnClick>)
        .op("OnGetRewardBtnClick", &clickFor<&RewardCanvas::OnGetRewardBtnClick>)
        .op("OnDoubleRewardBtnClick", &clickFor<&RewardCanvas::OnDoubleRewardBtnClick>);
    t.add<RewardPanel>("RewardPanel")
        .field("panelState", &RewardPanel::panelState)
        .field("isChangeState", &RewardPanel::isChangeState)
        .field("closeBtn", &RewardPanel::closeBtn)
        .field("delayTime", &RewardPanel::delayTime)
        .field("onReward", &RewardPanel::onReward)
        .field("onDoubleReward", &RewardPanel::onDoubleReward);
    t.add<RewardLock>("RewardLock")
        .field("button", &RewardLock::button)
        .property("lockKey", [](const RewardLock& l) { return l.lockKey(); })
        .op("RewardTip", &RewardLock::RewardTip)
        .op("unlocklevel", &RewardLock::unlocklevel);
    t.add<LevelSelectBtn>("LevelSelectBtn")
        .field("levelName", &LevelSelectBtn::levelName)
        .field("lockImg", &LevelSelectBtn::lockImg)
        .field("buttonNum", &LevelSelectBtn::buttonNum)
        .op("LoadSelectScene", &LevelSelectBtn::LoadSelectScene);
    t.add<TrialRun>("TrialRun")
        .field("trialNumber", &TrialRun::trialNumber)
        .field("timeLimit", &TrialRun::timeLimit)
        .field("extraSeconds", &TrialRun::extraSeconds)
        .field("elapsed", &TrialRun::elapsed)
        .field("running", &TrialRun::running)
        .field("currentStop", &TrialRun::currentStop)
        .field("stops", &TrialRun::stops)
        .field("vehicle", &TrialRun::vehicle)
        .field("arrowTarget", &TrialRun::arrowTarget)
        .field("timerText", &TrialRun::timerText)
        .field("stopsText", &TrialRun::stopsText)
        .field("completePanel", &TrialRun::completePanel)
        .field("resultTimeText", &TrialRun::resultTimeText)
        .field("bestTimeText", &TrialRun::bestTimeText)
        .field("newBestLabel", &TrialRun::newBestLabel)
        .field("nextButton", &TrialRun::nextButton)
        .field("failPanel", &TrialRun::failPanel)
        .op("StopReached", &TrialRun::StopReached)
        .op("Retry", &TrialRun::Retry)
        .op("BackToTrials", &TrialRun::BackToTrials)
        .op("NextTrial", &TrialRun::NextTrial)
        .op("WatchForTime", &TrialRun::WatchForTime);
    t.add<TrialStop>("TrialStop").field("trial", &TrialStop::trial).field("index", &TrialStop::index);
    t.add<TrialsScreen>("TrialsScreen")
        .field("bestTimes", &TrialsScreen::bestTimes)
        .field("bonusBestTime", &TrialsScreen::bonusBestTime);
    t.add<GameReward>("GameReward")
        .field("btns", &GameReward::btns)
        .field("time", &GameReward::time)
        .field("isShow", &GameReward::isShow)
        .field("RewardProps", &GameReward::RewardProps)
        .op("BtnTimeCloss", &GameReward::BtnTimeCloss);

    t.add<FreeGetReward>("FreeGetReward")
        .staticField("Instance", &FreeGetReward::Instance)
        .field("RewardPanel", &FreeGetReward::RewardPanel)
        .field("FreeGetCoinPanel", &FreeGetReward::FreeGetCoinPanel)
        .field("FreeGetCarPanel", &FreeGetReward::FreeGetCarPanel)
        .op("FreeGetCoin", &FreeGetReward::FreeGetCoin)
        .op("FreeGetCar", &FreeGetReward::FreeGetCar)
        .op("OpenCoinPanel", &FreeGetReward::OpenCoinPanel)
        .op("OpenCarPanel", &FreeGetReward::OpenCarPanel)
        .op("ButtonOnGetCoin", &FreeGetReward::ButtonOnGetCoin)
        .op("ButtonOnGetCar", &FreeGetReward::ButtonOnGetCar);

    addGetSpeed<GetSpeed>("GetSpeed", GetSpeedMode1::offersBonusVehicle);
    addGetSpeed<GetSpeed2>("GetSpeed2", GetSpeedMode2::offersBonusVehicle);

    t.add<rewardspeed>("rewardspeed")
        .field("rewardpanel", &rewardspeed::rewardpanel)
        .field("rewardspeeditem", &rewardspeed::rewardspeeditem)
        .field("countdownText", &rewardspeed::countdownText)
        .op("getspeedreward", &rewardspeed::getspeedreward)
        .op("canelspeedreward", &rewardspeed::canelspeedreward);
}
