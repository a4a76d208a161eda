/*
 * Makes the folder's classes known to the engine's type registry, with the fields, properties and
 * operations that can be reached by name. Plain members go in through macros that pair a name with
 * a member; computed values go in as properties, and clicks that need a panel component go through
 * an adapter taking a string. Engine callbacks such as start and update are not listed. A member
 * renamed in its header must be renamed here too, and data that refers to it by name must follow.
 */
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
// One template serves both speed classes because the registered members are inherited from
// GetSpeedBase under the same names. The flag decides only whether the car button field is
// exposed.
template <class T>
void addGetSpeed(eng::TypeTag<T> tag, const std::string& name, bool hasCarButton) {
    auto type = eng::types().add(tag, name);
    type.field(REFLECTED(T, rb));
    // Only mode 1 offers the bonus vehicle from a level; mode 2's component has no such button.
    if (hasCarButton) type.field(REFLECTED(T, getcarbutton));
    // GetCar is registered for mode 2 as well; its body there is compiled empty, so calling it
    // does nothing.
    type.op(REFLECTED(T, updatecar)).op(REFLECTED(T, GetSpeeds)).op(REFLECTED(T, GetCar));
}

// A scene binds a panel's buttons to the canvas with the panel as argument; scenes pass plain
// values, so the panel is named by its object name among the canvas's panels.
template <void (RewardCanvas::*Click)(RewardPanel&)>
void clickFor(RewardCanvas& canvas, const std::string& panelName) {
    // The first panel that has both the name and a RewardPanel component takes the click, and the
    // return skips the error below. A panel with the right name but no such component is passed
    // over.
    for (const auto& p : canvas.rewardPanels)
        if (p && p->name() == panelName)
            if (RewardPanel* panel = p->getComponent<RewardPanel>()) return (canvas.*Click)(*panel);
    eng::log().error("RewardCanvas: no reward panel \"" + panelName + "\" on \"" + canvas.gameObject().path() + "\"");
}
}  // namespace

// Long by nature: one registration per class of the folder, read top to bottom; split, it
// would only be scattered.
void registerRewardClasses() {
    eng::TypeRegistry& t = eng::types();
    // The two countdown values come from accessor methods, so they are given as properties with a
    // getter instead of fields.
    t.add(REFLECTED_TYPE(unlockvehicle))
        .staticField(REFLECTED(unlockvehicle, Instance))
        .field(REFLECTED(unlockvehicle, left))
        .field(REFLECTED(unlockvehicle, right))
        .field(REFLECTED(unlockvehicle, unlockbutton))
        .field(REFLECTED(unlockvehicle, countdownText))
        .field(REFLECTED(unlockvehicle, getrewordpanel))
        .property("countdownTime", [](const unlockvehicle& u) { return u.countdownSeconds(); })
        .property("isCountingDown", [](const unlockvehicle& u) { return u.countingDown(); })
        .op(REFLECTED(unlockvehicle, oppanel))
        .op(REFLECTED(unlockvehicle, canelreward))
        .op(REFLECTED(unlockvehicle, Showbutton))
        .op(REFLECTED(unlockvehicle, UpdateCountdownText))
        .op(REFLECTED(unlockvehicle, StopCountdown));

    // isReward is overwritten when the controller starts, so a value set before then does not
    // last.
    t.add(REFLECTED_TYPE(RewardController))
        .staticField(REFLECTED(RewardController, Instance))
        .field(REFLECTED(RewardController, isPortrait))
        .field(REFLECTED(RewardController, isShowAni))
        .field(REFLECTED(RewardController, isDelayShows))
        .field(REFLECTED(RewardController, isReward))
        .field(REFLECTED(RewardController, currentCanvas))
        .op(REFLECTED(RewardController, ChangeThePanelState));
    // The backdrop is not a field here: it is private and found as a child at start. The three
    // click operations take a panel name and resolve it through clickFor.
    t.add(REFLECTED_TYPE(RewardCanvas))
        .field(REFLECTED(RewardCanvas, rewardPanels))
        .op(REFLECTED(RewardCanvas, ShowThisRewardPanel))
        .op("OnCloseBtnClick", &clickFor<&RewardCanvas::OnCloseBtnClick>)
        .op("OnGetRewardBtnClick", &clickFor<&RewardCanvas::OnGetRewardBtnClick>)
        .op("OnDoubleRewardBtnClick", &clickFor<&RewardCanvas::OnDoubleRewardBtnClick>);
    // Both events are exposed beside the plain values; TrialRun replaces the listeners of its
    // offer panel when it makes an offer.
    t.add(REFLECTED_TYPE(RewardPanel))
        .field(REFLECTED(RewardPanel, panelState))
        .field(REFLECTED(RewardPanel, isChangeState))
        .field(REFLECTED(RewardPanel, closeBtn))
        .field(REFLECTED(RewardPanel, delayTime))
        .field(REFLECTED(RewardPanel, onReward))
        .field(REFLECTED(RewardPanel, onDoubleReward));
    // The key depends on the active scene and the object's name, so it is worked out at each read
    // and not held in a field.
    t.add(REFLECTED_TYPE(RewardLock))
        .field(REFLECTED(RewardLock, button))
        .property("lockKey", [](const RewardLock& l) { return l.lockKey(); })
        .op(REFLECTED(RewardLock, RewardTip))
        .op(REFLECTED(RewardLock, unlocklevel));
    // levelName defaults to 1, so a button for another level needs its own value.
    t.add(REFLECTED_TYPE(LevelSelectBtn))
        .field(REFLECTED(LevelSelectBtn, levelName))
        .field(REFLECTED(LevelSelectBtn, lockImg))
        .field(REFLECTED(LevelSelectBtn, buttonNum))
        .op(REFLECTED(LevelSelectBtn, LoadSelectScene));
    // elapsed, running and currentStop are set anew by TrialRun::start when the trial has stops,
    // so values given before that are lost.
    t.add(REFLECTED_TYPE(TrialRun))
        .field(REFLECTED(TrialRun, trialNumber))
        .field(REFLECTED(TrialRun, timeLimit))
        .field(REFLECTED(TrialRun, extraSeconds))
        .field(REFLECTED(TrialRun, elapsed))
        .field(REFLECTED(TrialRun, running))
        .field(REFLECTED(TrialRun, clockStarted))
        .field(REFLECTED(TrialRun, currentStop))
        .field(REFLECTED(TrialRun, stops))
        .field(REFLECTED(TrialRun, vehicle))
        .field(REFLECTED(TrialRun, arrowTarget))
        .field(REFLECTED(TrialRun, timerText))
        .field(REFLECTED(TrialRun, stopsText))
        .field(REFLECTED(TrialRun, completePanel))
        .field(REFLECTED(TrialRun, resultTimeText))
        .field(REFLECTED(TrialRun, bestTimeText))
        .field(REFLECTED(TrialRun, newBestLabel))
        .field(REFLECTED(TrialRun, nextButton))
        .field(REFLECTED(TrialRun, failPanel))
        .op(REFLECTED(TrialRun, StopReached))
        .op(REFLECTED(TrialRun, Retry))
        .op(REFLECTED(TrialRun, BackToTrials))
        .op(REFLECTED(TrialRun, NextTrial))
        .op(REFLECTED(TrialRun, WatchForTime));
    t.add(REFLECTED_TYPE(TrialStop)).field(REFLECTED(TrialStop, trial)).field(REFLECTED(TrialStop, index));
    t.add(REFLECTED_TYPE(TrialsScreen))
        .field(REFLECTED(TrialsScreen, bestTimes))
        .field(REFLECTED(TrialsScreen, bonusBestTime));
    // BtnTimeCloss called by name shows the object at once but leaves isShow and time alone, so a
    // running count goes on.
    t.add(REFLECTED_TYPE(GameReward))
        .field(REFLECTED(GameReward, btns))
        .field(REFLECTED(GameReward, time))
        .field(REFLECTED(GameReward, isShow))
        .field(REFLECTED(GameReward, RewardProps))
        .op(REFLECTED(GameReward, BtnTimeCloss));

    t.add(REFLECTED_TYPE(FreeGetReward))
        .staticField(REFLECTED(FreeGetReward, Instance))
        .field(REFLECTED(FreeGetReward, RewardPanel))
        .field(REFLECTED(FreeGetReward, FreeGetCoinPanel))
        .field(REFLECTED(FreeGetReward, FreeGetCarPanel))
        .op(REFLECTED(FreeGetReward, FreeGetCoin))
        .op(REFLECTED(FreeGetReward, FreeGetCar))
        .op(REFLECTED(FreeGetReward, OpenCoinPanel))
        .op(REFLECTED(FreeGetReward, OpenCarPanel))
        .op(REFLECTED(FreeGetReward, ButtonOnGetCoin))
        .op(REFLECTED(FreeGetReward, ButtonOnGetCar));

    // REFLECTED_TYPE supplies both the tag and the name, which is why two written arguments fill
    // three parameters.
    addGetSpeed(REFLECTED_TYPE(GetSpeed), GetSpeedMode1::offersBonusVehicle);
    addGetSpeed(REFLECTED_TYPE(GetSpeed2), GetSpeedMode2::offersBonusVehicle);

    t.add(REFLECTED_TYPE(rewardspeed))
        .field(REFLECTED(rewardspeed, rewardpanel))
        .field(REFLECTED(rewardspeed, rewardspeeditem))
        .field(REFLECTED(rewardspeed, countdownText))
        .op(REFLECTED(rewardspeed, getspeedreward))
        .op(REFLECTED(rewardspeed, canelspeedreward));
}
