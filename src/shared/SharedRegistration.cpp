#include "shared/SharedRegistration.h"

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shared/Ads_Reward.h"
#include "shared/ButtonMgr.h"
#include "shared/ButtonScaleEff.h"
#include "shared/ChangeState.h"
#include "shared/ChangeState_Start.h"
#include "shared/ConsoleDisplay.h"
#include "shared/Constant.h"
#include "shared/DataStoreManage.h"
#include "shared/EventManager.h"
#include "shared/FontZh.h"
#include "shared/Health.h"
#include "shared/LocalizationImage.h"
#include "shared/LocalizationManager.h"
#include "shared/LocalizationText.h"
#include "shared/LoadingAnimation.h"
#include "shared/LoadingShow.h"
#include "shared/MusicManager.h"
#include "shared/MyScript.h"
#include "shared/RewardNode.h"
#include "shared/SaveNotice.h"
#include "shared/SceneLoader.h"

namespace {
// Scene bindings and scenarios call a video request with no callback of their own.
void openVideoWithoutCallback(Constant& c) { c.openVideo(nullptr); }
// The manager is not a scene component: scenarios reach it through static operations.
void setLanguage(std::string lan) { LocalizationManager::GetInstance().setLang(lan); }
std::optional<std::string> localizedValue(std::string key) { return LocalizationManager::GetInstance().GetValue(key); }
std::string currentLanguage() { return LocalizationManager::GetInstance().language; }
int hubListenerCount(const EventManager& e) {
    return static_cast<int>(e.onTipPopup.runtimeCount() + e.onTriggerEvent.runtimeCount());
}
// A scene binding raises a tip without an action of its own.
void tipWithoutAction(EventManager& e, const std::string& eventName, const std::string& message) {
    e.OnTipPopup(eventName, message, nullptr);
}
int rewardListenerCount(const Constant& c) {
    return c.rewardEvent ? static_cast<int>(c.rewardEvent->runtimeCount() + c.rewardEvent->persistentCount()) : 0;
}
}  // namespace

void registerSharedClasses() {
    eng::TypeRegistry& t = eng::types();

    t.add<Constant>("Constant")
        .staticField("instance", &Constant::instance)
        .field("isTest", &Constant::isTest)
        .field("nStatus", &Constant::nStatus)
        .field("bAdProj", &Constant::bAdProj)
        .field("bReward", &Constant::bReward)
        .field("nPlan", &Constant::nPlan)
        .field("sChannel", &Constant::sChannel)
        .field("nAge", &Constant::nAge)
        // The reward event reads as a list of listeners: its length.
        .property("rewardEvent", &rewardListenerCount)
        .property("rewardListeners", &rewardListenerCount)
        .op("getStatus", &Constant::getStatus)
        .op("getAdProj", &Constant::getAdProj)
        .op("getReward", &Constant::getReward)
        .op("getChannel", &Constant::getChannel)
        .op("getRuanZhu", &Constant::getRuanZhu)
        .op("getAge", &Constant::getAge)
        .op("getPlan", &Constant::getPlan)
        .op("exit", &Constant::exit)
        .op("moreGame", &Constant::moreGame)
        .op("clickYS", &Constant::clickYS)
        .op("clickKF", &Constant::clickKF)
        .op("showTip", &Constant::showTip)
        .op("wuchu", &Constant::wuchu)
        .op("changeState", static_cast<void (Constant::*)(int)>(&Constant::changeState))
        .op("openVideo", &openVideoWithoutCallback)
        .op("openNativeIcon", &Constant::openNativeIcon)
        .op("closeNativeIcon", &Constant::closeNativeIcon)
        .op("androidJni", &Constant::androidJni);

    t.add<RewardNode>("RewardNode").op("RewardSuccess", &RewardNode::RewardSuccess);
    t.add<ChangeState>("ChangeState").op("ChangeState_", &ChangeState::ChangeState_);
    t.add<ChangeState_Start>("ChangeState_Start");
    t.add<Ads_Reward>("Ads_Reward").staticField("Instance", &Ads_Reward::Instance).op("OpenVideo", &Ads_Reward::OpenVideo);

    t.add<SaveNotice>("SaveNotice")
        .field("notice", &SaveNotice::notice)
        .field("noticeText", &SaveNotice::noticeText)
        .field("shownSeconds", &SaveNotice::shownSeconds);

    t.add<SceneLoader>("SceneLoader").op("LoadScene", &SceneLoader::LoadScene);

    t.add<Health>("Health")
        .field("health", &Health::health)
        .field("NextScene", &Health::NextScene)
        .staticOp("Initialize", &Health::Initialize)
        .op("DownHealth", &Health::DownHealth);

    t.add<LocalizationManager>("LocalizationManager")
        .staticProperty("language", &currentLanguage)
        .staticOp("setLang", &setLanguage)
        .staticOp("GetValue", &localizedValue);
    t.add<LocalizationText>("LocalizationText").field("key", &LocalizationText::key);
    t.add<LocalizationImage>("LocalizationImage")
        .field("zh", &LocalizationImage::zh)
        .field("en", &LocalizationImage::en)
        .field("key", &LocalizationImage::key);
    t.add<EventManager>("EventManager")
        .staticField("Instance", &EventManager::Instance)
        .property("listeners", &hubListenerCount)
        .op("TriggerEvent", &EventManager::TriggerEvent)
        .op("OnTipPopup", &tipWithoutAction);
    t.add<MyScript>("MyScript")
        .field("mode", &MyScript::mode)
        .field("button", &MyScript::button)
        .field("text", &MyScript::text)
        .op("OnMyEventTriggered", &MyScript::OnMyEventTriggered);

    t.add<ConsoleDisplay>("ConsoleDisplay")
        .staticField("Instance", &ConsoleDisplay::Instance)
        .field("consoleText", &ConsoleDisplay::consoleText)
        .field("errorColor", &ConsoleDisplay::errorColor)
        .field("normalColor", &ConsoleDisplay::normalColor)
        .field("detailedColor", &ConsoleDisplay::detailedColor)
        // The entries read as a list: their number.
        .property("logMessages", [](const ConsoleDisplay& c) { return static_cast<int>(c.logMessages.size()); })
        .field("consolePanel", &ConsoleDisplay::consolePanel)
        .field("shownEntries", &ConsoleDisplay::shownEntries)
        .op("HandleLog", &ConsoleDisplay::HandleLog)
        .op("UpdateConsoleText", &ConsoleDisplay::UpdateConsoleText)
        .op("ClearConsole", &ConsoleDisplay::ClearConsole)
        .op("ToggleConsole", &ConsoleDisplay::ToggleConsole);

    t.add<LoadingShow>("LoadingShow")
        .field("objectToActivate", &LoadingShow::objectToActivate)
        .field("progressBar", &LoadingShow::progressBar)
        .field("imageToReplace", &LoadingShow::imageToReplace)
        .field("randomSprites", &LoadingShow::randomSprites)
        .field("nowLevel", &LoadingShow::nowLevel)
        .op("ActivateAndHideWithProgress", &LoadingShow::ActivateAndHideWithProgress);
    t.add<LoadingAnimation>("LoadingAnimation")
        .field("loadingText", &LoadingAnimation::loadingText)
        .field("animationSpeed", &LoadingAnimation::animationSpeed);

    t.add<ButtonMgr>("ButtonMgr")
        .field("name", &ButtonMgr::name)
        .field("btn", &ButtonMgr::btn)
        .op("clickReward", &ButtonMgr::clickReward)
        .op("changeLang", &ButtonMgr::changeLang);
    t.add<MusicManager>("MusicManager")
        .field("music_on", &MusicManager::music_on)
        .field("music_off", &MusicManager::music_off)
        .op("setMusic", &MusicManager::setMusic);

    t.add<ButtonScaleEff>("ButtonScaleEff")
        .field("scaleStartValue", &ButtonScaleEff::scaleStartValue)
        .field("scaleEndValue", &ButtonScaleEff::scaleEndValue)
        .field("scaleCD", &ButtonScaleEff::scaleCD)
        .field("animator", &ButtonScaleEff::animator)
        .field("isAdd", &ButtonScaleEff::isAdd);
    t.add<FontZh>("FontZh")
        .field("Alibb", &FontZh::Alibb)
        .property("text", [](const FontZh& f) { return static_cast<int>(f.text.size()); });

    t.add<DataStoreManage>("DataStoreManage")
        .staticField("Instance", &DataStoreManage::Instance)
        .op("SetStringData", &DataStoreManage::SetStringData)
        .op("SetIntData", &DataStoreManage::SetIntData)
        .op("SetFloatData", &DataStoreManage::SetFloatData)
        .op("SetBoolData", &DataStoreManage::SetBoolData)
        .op("GetStringData", &DataStoreManage::GetStringData)
        .op("GetIntData", &DataStoreManage::GetIntData)
        .op("GetFloatData", &DataStoreManage::GetFloatData)
        .op("GetBoolData", &DataStoreManage::GetBoolData)
        .op("GetStringData_Auto", &DataStoreManage::GetStringData_Auto)
        .op("GetIntData_Auto", &DataStoreManage::GetIntData_Auto)
        .op("GetFloatData_Auto", &DataStoreManage::GetFloatData_Auto)
        .op("GetBoolData_Auto", &DataStoreManage::GetBoolData_Auto)
        .op("DataGet_Type", &DataStoreManage::DataGet_Type)
        .op("DataGet_Auto_Type", &DataStoreManage::DataGet_Auto_Type)
        .op("DataDeleteAll", &DataStoreManage::DataDeleteAll);
}
