/*
 * Publishes the shared classes to the engine's type registry, so that scene bindings and scenarios
 * can reach their fields and operations by name. registerSharedClasses adds one type after another
 * and chains its entries onto the result. Members that fit as they are go in through REFLECTED;
 * the small functions in the unnamed namespace adapt those that need a filled-in argument, a
 * singleton lookup or a count in place of an object. Those functions look up the singleton when
 * they are called, not when they are registered.
 */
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
#include "shared/DesktopNotices.h"
#include "shared/EditionOnly.h"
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
// Passes the manager's optional on as it is, so a caller can tell an absent value from an empty
// string.
std::optional<std::string> localizedValue(std::string key) { return LocalizationManager::GetInstance().GetValue(key); }
// Returns by value, so the reader gets its own copy and no reference into the manager.
std::string currentLanguage() { return LocalizationManager::GetInstance().language; }
// Sums two separate events: 2 listeners on onTipPopup and 1 on onTriggerEvent read as 3. Only
// runtimeCount is used here, whereas rewardListenerCount adds persistentCount as well.
int hubListenerCount(const EventManager& e) {
    return static_cast<int>(e.onTipPopup.runtimeCount() + e.onTriggerEvent.runtimeCount());
}
// A scene binding raises a tip without an action of its own.
void tipWithoutAction(EventManager& e, const std::string& eventName, const std::string& message) {
    // The third argument is the action. Filling it with null here leaves the registered operation
    // with just the two strings for a binding to supply.
    e.OnTipPopup(eventName, message, nullptr);
}
// A null rewardEvent reads as 0 and is not dereferenced. Otherwise both kinds of listener count,
// so 2 runtime and 1 persistent give 3.
int rewardListenerCount(const Constant& c) {
    return c.rewardEvent ? static_cast<int>(c.rewardEvent->runtimeCount() + c.rewardEvent->persistentCount()) : 0;
}
}  // namespace

// Long by nature: one registration per class of the folder, read top to bottom; split, it
// would only be scattered.
void registerSharedClasses() {
    // Bound by reference, so each add below goes into the one registry that eng::types() hands out
    // and not into a copy.
    eng::TypeRegistry& t = eng::types();

    // rewardEvent and rewardListeners share one getter, so the two names give the same number. The
    // cast on changeState fixes the void(int) signature, which settles the choice if the name has
    // overloads; REFLECTED has no place to state a signature, hence the name written out as a
    // string.
    t.add(REFLECTED_TYPE(Constant))
        .staticField(REFLECTED(Constant, instance))
        .field(REFLECTED(Constant, isTest))
        .field(REFLECTED(Constant, nStatus))
        .field(REFLECTED(Constant, bAdProj))
        .field(REFLECTED(Constant, bReward))
        .field(REFLECTED(Constant, nPlan))
        .field(REFLECTED(Constant, sChannel))
        .field(REFLECTED(Constant, nAge))
        // The reward event reads as a list of listeners: its length.
        .property("rewardEvent", &rewardListenerCount)
        .property("rewardListeners", &rewardListenerCount)
        .op(REFLECTED(Constant, getStatus))
        .op(REFLECTED(Constant, getAdProj))
        .op(REFLECTED(Constant, getReward))
        .op(REFLECTED(Constant, getChannel))
        .op(REFLECTED(Constant, getRuanZhu))
        .op(REFLECTED(Constant, getAge))
        .op(REFLECTED(Constant, getPlan))
        .op(REFLECTED(Constant, exit))
        .op(REFLECTED(Constant, moreGame))
        .op(REFLECTED(Constant, clickYS))
        .op(REFLECTED(Constant, clickKF))
        .op(REFLECTED(Constant, showTip))
        .op(REFLECTED(Constant, wuchu))
        .op("changeState", static_cast<void (Constant::*)(int)>(&Constant::changeState))
        .op("openVideo", &openVideoWithoutCallback)
        .op(REFLECTED(Constant, openNativeIcon))
        .op(REFLECTED(Constant, closeNativeIcon))
        .op(REFLECTED(Constant, androidJni));

    t.add(REFLECTED_TYPE(RewardNode)).op(REFLECTED(RewardNode, RewardSuccess));
    t.add(REFLECTED_TYPE(ChangeState)).op(REFLECTED(ChangeState, ChangeState_));
    // No fields or operations are chained on, so this entry makes the type itself known and
    // nothing more of it.
    t.add(REFLECTED_TYPE(ChangeState_Start));
    // Instance goes in as a staticField because it belongs to the class and not to an object; the
    // other Instance slots below are registered the same way.
    t.add(REFLECTED_TYPE(Ads_Reward)).staticField(REFLECTED(Ads_Reward, Instance)).op(REFLECTED(Ads_Reward, OpenVideo));

    t.add(REFLECTED_TYPE(SaveNotice))
        .field(REFLECTED(SaveNotice, notice))
        .field(REFLECTED(SaveNotice, noticeText))
        .field(REFLECTED(SaveNotice, shownSeconds));

    // The toast and the dialog have separate objects and texts. Only the dialog gets an operation,
    // CloseDialog, which a binding can call; for the toast just its object, text and seconds are
    // exposed.
    t.add(REFLECTED_TYPE(DesktopNotices))
        .field(REFLECTED(DesktopNotices, toast))
        .field(REFLECTED(DesktopNotices, toastText))
        .field(REFLECTED(DesktopNotices, dialog))
        .field(REFLECTED(DesktopNotices, dialogTitle))
        .field(REFLECTED(DesktopNotices, dialogMessage))
        .field(REFLECTED(DesktopNotices, toastSeconds))
        .op(REFLECTED(DesktopNotices, CloseDialog));
    t.add(REFLECTED_TYPE(EditionOnly)).field(REFLECTED(EditionOnly, desktop));

    // A scene binding finds LoadScene through this entry, so dropping it would cut off the buttons
    // that open a scene by name.
    t.add(REFLECTED_TYPE(SceneLoader)).op(REFLECTED(SceneLoader, LoadScene));

    // Initialize is a staticOp and needs no Health object to be called on, while DownHealth runs
    // on a particular one.
    t.add(REFLECTED_TYPE(Health))
        .field(REFLECTED(Health, health))
        .field(REFLECTED(Health, NextScene))
        .staticOp(REFLECTED(Health, Initialize))
        .op(REFLECTED(Health, DownHealth));

    // All three entries are free functions, as each fetches the manager through GetInstance()
    // itself. language is given a getter alone, so a change of language goes through setLang.
    t.add(REFLECTED_TYPE(LocalizationManager))
        .staticProperty("language", &currentLanguage)
        .staticOp("setLang", &setLanguage)
        .staticOp("GetValue", &localizedValue);
    t.add(REFLECTED_TYPE(LocalizationText)).field(REFLECTED(LocalizationText, key));
    // Unlike LocalizationText, which exposes a key alone, this type also exposes zh and en as
    // fields of their own.
    t.add(REFLECTED_TYPE(LocalizationImage))
        .field(REFLECTED(LocalizationImage, zh))
        .field(REFLECTED(LocalizationImage, en))
        .field(REFLECTED(LocalizationImage, key));
    // OnTipPopup keeps the member's name but leads to tipWithoutAction, so a caller passes two
    // arguments and not three. listeners gives a number, not the events themselves.
    t.add(REFLECTED_TYPE(EventManager))
        .staticField(REFLECTED(EventManager, Instance))
        .property("listeners", &hubListenerCount)
        .op(REFLECTED(EventManager, TriggerEvent))
        .op("OnTipPopup", &tipWithoutAction);
    t.add(REFLECTED_TYPE(MyScript))
        .field(REFLECTED(MyScript, mode))
        .field(REFLECTED(MyScript, button))
        .field(REFLECTED(MyScript, text))
        .op(REFLECTED(MyScript, OnMyEventTriggered));

    // logMessages exposes the size of the container, so the entries' contents cannot be read
    // through it. The size is cast to int, the same result type as the listener counts above.
    t.add(REFLECTED_TYPE(ConsoleDisplay))
        .staticField(REFLECTED(ConsoleDisplay, Instance))
        .field(REFLECTED(ConsoleDisplay, consoleText))
        .field(REFLECTED(ConsoleDisplay, errorColor))
        .field(REFLECTED(ConsoleDisplay, normalColor))
        .field(REFLECTED(ConsoleDisplay, detailedColor))
        // The entries read as a list: their number.
        .property("logMessages", [](const ConsoleDisplay& c) { return static_cast<int>(c.logMessages.size()); })
        .field(REFLECTED(ConsoleDisplay, consolePanel))
        .field(REFLECTED(ConsoleDisplay, shownEntries))
        .op(REFLECTED(ConsoleDisplay, HandleLog))
        .op(REFLECTED(ConsoleDisplay, UpdateConsoleText))
        .op(REFLECTED(ConsoleDisplay, ClearConsole))
        .op(REFLECTED(ConsoleDisplay, ToggleConsole));

    // randomSprites is registered as the field itself, in contrast to logMessages above, which is
    // reduced to a count.
    t.add(REFLECTED_TYPE(LoadingShow))
        .field(REFLECTED(LoadingShow, objectToActivate))
        .field(REFLECTED(LoadingShow, progressBar))
        .field(REFLECTED(LoadingShow, imageToReplace))
        .field(REFLECTED(LoadingShow, randomSprites))
        .field(REFLECTED(LoadingShow, nowLevel))
        .op(REFLECTED(LoadingShow, ActivateAndHideWithProgress));
    t.add(REFLECTED_TYPE(LoadingAnimation))
        .field(REFLECTED(LoadingAnimation, loadingText))
        .field(REFLECTED(LoadingAnimation, animationSpeed));

    t.add(REFLECTED_TYPE(ButtonMgr))
        .field(REFLECTED(ButtonMgr, name))
        .field(REFLECTED(ButtonMgr, btn))
        .op(REFLECTED(ButtonMgr, clickReward))
        .op(REFLECTED(ButtonMgr, changeLang));
    t.add(REFLECTED_TYPE(MusicManager))
        .field(REFLECTED(MusicManager, music_on))
        .field(REFLECTED(MusicManager, music_off))
        .op(REFLECTED(MusicManager, setMusic));

    t.add(REFLECTED_TYPE(ButtonScaleEff))
        .field(REFLECTED(ButtonScaleEff, scaleStartValue))
        .field(REFLECTED(ButtonScaleEff, scaleEndValue))
        .field(REFLECTED(ButtonScaleEff, scaleCD))
        .field(REFLECTED(ButtonScaleEff, animator))
        .field(REFLECTED(ButtonScaleEff, isAdd));
    // Alibb is the field itself, while text is only the number of elements held, so the elements
    // cannot be reached or replaced through that name.
    t.add(REFLECTED_TYPE(FontZh))
        .field(REFLECTED(FontZh, Alibb))
        .property("text", [](const FontZh& f) { return static_cast<int>(f.text.size()); });

    // Set, Get and Get with _Auto each come in the same four types: string, int, float and bool. A
    // fifth type would need an entry in all three groups to be as reachable as the others.
    t.add(REFLECTED_TYPE(DataStoreManage))
        .staticField(REFLECTED(DataStoreManage, Instance))
        .op(REFLECTED(DataStoreManage, SetStringData))
        .op(REFLECTED(DataStoreManage, SetIntData))
        .op(REFLECTED(DataStoreManage, SetFloatData))
        .op(REFLECTED(DataStoreManage, SetBoolData))
        .op(REFLECTED(DataStoreManage, GetStringData))
        .op(REFLECTED(DataStoreManage, GetIntData))
        .op(REFLECTED(DataStoreManage, GetFloatData))
        .op(REFLECTED(DataStoreManage, GetBoolData))
        .op(REFLECTED(DataStoreManage, GetStringData_Auto))
        .op(REFLECTED(DataStoreManage, GetIntData_Auto))
        .op(REFLECTED(DataStoreManage, GetFloatData_Auto))
        .op(REFLECTED(DataStoreManage, GetBoolData_Auto))
        .op(REFLECTED(DataStoreManage, DataGet_Type))
        .op(REFLECTED(DataStoreManage, DataGet_Auto_Type))
        .op(REFLECTED(DataStoreManage, DataDeleteAll));
}
