#include "shared/ButtonMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shared/Constant.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"

namespace {
// Each test asks the host again, as the host may answer differently from one call to the next.
bool channelIs(const char* id) { return Constant::instance->getChannel() == id; }
}  // namespace

void ButtonMgr::awake() { btn = gameObject().getComponent<eng::Button>(); }

void ButtonMgr::start() {
    if (btn) btn->onClick.addListener([self = eng::Ref<ButtonMgr>(this)] {
        if (self) self->onClick();
    });
    gameObject().setActive(false);
    if (!Constant::instance) {
        eng::log().error("ButtonMgr on \"" + gameObject().path() + "\": no host bridge; the button stays hidden");
        return;
    }
    if (!shown()) return;
    gameObject().setActive(true);
    if (name == BTN::AGE) showAgeBadge();
}

// The desktop edition has no videos to offer for nothing, no store page of more games and no
// customer-service channel; it has the language button, its privacy page, exit and its rating.
bool ButtonMgr::shownOnDesktop() const {
    switch (name) {
        case BTN::YINSI:
        case BTN::EXIT:
        case BTN::AGE:
        case BTN::LANG: return true;
        case BTN::REWARD:
        case BTN::MOREGAME:
        case BTN::KEFU:
        case BTN::INSTALL:
        case BTN::NATIVEICON: return false;
    }
    return false;
}

bool ButtonMgr::shown() {
    if (Constant::instance->desktopHost()) return shownOnDesktop();
    switch (name) {
        case BTN::REWARD: return Constant::instance->getReward();
        case BTN::MOREGAME: return channelIs("oppo");
        case BTN::YINSI: return !channelIs("none") && !channelIs("overseas");
        case BTN::KEFU: return channelIs("oppo") || channelIs("vivo") || channelIs("hwedu");
        case BTN::EXIT: return true;
        case BTN::AGE: return !channelIs("overseas");
        case BTN::LANG: return channelIs("hw");
        case BTN::INSTALL:
        case BTN::NATIVEICON: return false;
    }
    return false;
}

void ButtonMgr::showAgeBadge() {
    eng::Image* image = gameObject().getComponent<eng::Image>();
    if (!image) {
        eng::log().error("ButtonMgr on \"" + gameObject().path() + "\": the age badge has no image to show on");
        return;
    }
    // A missing badge is logged by the resource loader and leaves the button's own picture.
    image->overrideSprite = eng::resources().loadSprite(kAgeBadgePrefix + std::to_string(Constant::instance->getAge()));
}

void ButtonMgr::onClick() {
    if (!Constant::instance) return;
    switch (name) {
        case BTN::MOREGAME: Constant::instance->moreGame(); break;
        case BTN::YINSI: Constant::instance->clickYS(); break;
        case BTN::KEFU: Constant::instance->clickKF(); break;
        case BTN::EXIT: Constant::instance->exit(); break;
        default: break;
    }
}

void ButtonMgr::clickReward() {
    if (!Constant::instance) {
        eng::log().error("ButtonMgr: no host bridge for the rewarded video");
        return;
    }
    Constant::instance->openVideo([] { eng::log().info("激励回调成功"); });
}

void ButtonMgr::changeLang() {
    const std::string next = eng::prefs().getString(PrefKeys::lang) == LocalizationManager::chinese
                                 ? LocalizationManager::english
                                 : LocalizationManager::chinese;
    eng::prefs().setString(PrefKeys::lang, next);
    LocalizationManager::GetInstance().setLang(next);
}
