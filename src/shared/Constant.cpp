/*
 * Answers the game's questions about its host and passes on its requests. The getters try test
 * mode first with fixed answers, then the host application, and otherwise return the local value.
 * Most host answers are also stored in the fields, which are the local values off the device. A
 * rewarded video's callback waits in an event shared through PendingVideo, and is invoked here
 * unless the host was asked to play the video.
 */
#include "shared/Constant.h"

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "shared/BridgeSettings.h"
#include "shared/DesktopHost.h"
#include "shared/PendingVideo.h"

eng::Ref<Constant> Constant::instance;

namespace {
std::string boolText(bool b) { return b ? "True" : "False"; }

// The kind asked for must match the type the caller takes with std::get, which throws if the
// variant holds another.
eng::HostValue ask(const char* method, eng::HostResult kind) { return eng::host().call(method, {}, kind); }
}  // namespace

void Constant::awake() {
    // An unset switch leaves the value the object already had.
    if (const auto forced = eng::switches().testMode) isTest = *forced;
    eng::log().info("Constant: host bridge started on \"" + gameObject().name() + "\"");
    // A newcomer stays idle while a live bridge holds the slot; it is not destroyed.
    if (!instance) instance = eng::Ref<Constant>(this);
    // Done for an idle newcomer too, so every bridge reaches the same event.
    if (!rewardEvent) rewardEvent = eng::Engine::current().subsystem<PendingVideo>().rewardEvent;
}

// A web page's host speaks the Android activity's protocol, so the page counts as the device.
bool Constant::onAndroid() const { return eng::app().hasHostApplication(); }

// Callers must test for null, which is also the answer when the run has no desktop host.
DesktopHost* Constant::desktopHost() const { return isTest || onAndroid() ? nullptr : DesktopHost::find(); }

eng::HostApi* Constant::getAndroidJo() { return onAndroid() ? eng::host().api() : nullptr; }

void Constant::androidJni(const std::string& name) { eng::host().call(name, {}, eng::HostResult::None); }

int Constant::getStatus() {
    // Logged before the host is asked, so the line shows the previous value: a first call logs 0
    // even if the host then answers 3. The other getters that log a field do the same.
    eng::log().info("getStatus" + std::to_string(nStatus));
    if (isTest) return 0;
    if (!onAndroid()) return nStatus;
    nStatus = std::get<int>(ask("getStatus", eng::HostResult::Int));
    return nStatus;
}

bool Constant::getAdProj() {
    eng::log().info("getAdProj" + boolText(bAdProj));
    if (isTest) return false;
    if (!onAndroid()) return bAdProj;
    bAdProj = std::get<bool>(ask("getAdProj", eng::HostResult::Bool));
    return bAdProj;
}

bool Constant::getReward() {
    eng::log().info("getReward：" + boolText(bReward));
    // Test mode answers false although the field starts as true, and leaves the field alone.
    if (isTest) return false;
    if (!onAndroid()) return bReward;
    bReward = std::get<bool>(ask("getReward", eng::HostResult::Bool));
    return bReward;
}

std::string Constant::getChannel() {
    eng::log().info("getChannel：" + sChannel);
    // ButtonMgr compares this text with its channel names; "none" hides the privacy button.
    if (isTest) return "none";
    if (!onAndroid()) return sChannel;
    sChannel = std::get<std::string>(ask("getChannel", eng::HostResult::String));
    return sChannel;
}

std::string Constant::getRuanZhu() {
    eng::log().info("getRuanZhu");
    if (isTest) return "";
    // The host's answer is not kept in a field, so each call on the device asks again and the log
    // line carries no value.
    if (!onAndroid()) return bridgeSettings().copyrightHolder;
    return std::get<std::string>(ask("getRuanZhu", eng::HostResult::String));
}

int Constant::getAge() {
    eng::log().info("getAge：" + std::to_string(nAge));
    // ButtonMgr appends this number to its badge path, so each age returned here needs a matching
    // picture.
    if (isTest) return 18;
    if (!onAndroid()) return nAge;
    nAge = std::get<int>(ask("getAge", eng::HostResult::Int));
    return nAge;
}

int Constant::getPlan() {
    eng::log().info("getPlan" + std::to_string(nPlan));
    if (isTest) return 0;
    if (!onAndroid()) return nPlan;
    nPlan = std::get<int>(ask("getPlan", eng::HostResult::Int));
    return nPlan;
}

void Constant::exit() {
    eng::log().info("exit");
    if (isTest) {
        eng::app().quit();
        return;
    }
    // On the device the host is told to exit; a run with neither a host application nor a desktop
    // host carries on.
    if (onAndroid()) androidJni("exit");
    else if (desktopHost()) eng::app().quit();
}

void Constant::moreGame() {
    eng::log().info("moreGame");
    if (isTest || !onAndroid()) return;
    androidJni("moreGame");
}

void Constant::clickYS() {
    // Checked before logging, so test mode leaves no line here, unlike in exit and moreGame.
    if (isTest) return;
    eng::log().info("clickYS");
    if (onAndroid()) androidJni("clickYS");
    else if (DesktopHost* desktop = desktopHost()) desktop->showPrivacy();
}

void Constant::clickKF() {
    if (isTest) return;
    eng::log().info("clickKF");
    // Both branches take the address from the settings file, so it is empty if that file could not
    // be read.
    if (onAndroid())
        eng::host().call("openDialog", {std::string("客服邮箱"), bridgeSettings().serviceEmail}, eng::HostResult::None);
    else if (DesktopHost* desktop = desktopHost()) desktop->showService(bridgeSettings().serviceEmail);
}

void Constant::showTip(const std::string& s) {
    if (isTest) return;
    eng::log().info("showTip：" + s);
    if (onAndroid()) eng::host().call("showTip", {s}, eng::HostResult::None);
    else if (DesktopHost* desktop = desktopHost()) desktop->toast(s);
}

void Constant::wuchu() {
    if (isTest) return;
    eng::log().info("wuchu");
    if (onAndroid()) eng::host().call("wuchu", {}, eng::HostResult::None);
}

void Constant::changeState(int num) {
    eng::log().info("changeState" + std::to_string(num));
    // The number is logged even when there is no host to tell.
    if (isTest || !onAndroid()) return;
    eng::host().call("changeState", {num}, eng::HostResult::None);
}

void Constant::openVideo(std::function<void()> call) {
    // The wrapper allows an empty callback; calling an empty std::function would throw.
    auto listener = [call = std::move(call)] {
        if (call) call();
    };
    eng::log().info("openVideo");
    // Covers a request made before awake has fetched the shared event.
    if (!rewardEvent) rewardEvent = eng::Engine::current().subsystem<PendingVideo>().rewardEvent;
    // One request pending at a time: an earlier callback that has not succeeded is dropped.
    rewardEvent->removeAllListeners();
    rewardEvent->addListener(std::move(listener));
    // On the device the callback stays in the event when this returns; otherwise it runs before
    // openVideo ends.
    if (!isTest && onAndroid()) {
        eng::host().call("openVideo", {}, eng::HostResult::None);
        return;
    }
    // Said before the grant, so that a tip the grant shows follows the confirmation.
    if (DesktopHost* desktop = desktopHost()) desktop->rewardGranted();
    rewardEvent->invoke();
}
