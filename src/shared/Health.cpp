#include "shared/Health.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/PrefKeys.h"

namespace {
constexpr const char* kHealthScene = "health";
constexpr float kNoticeSeconds = 3.0f;

bool skipsNotice(const std::string& channel) {
    return channel == "none" || channel == "overseas" || channel == "hwedu";
}
}  // namespace

void Health::Initialize() {
    if (eng::scenes().activeScene().name != kHealthScene) eng::scenes().loadScene(kHealthScene);
}

void Health::start() {
    const std::string channel = Constant::instance->getChannel();
    if (skipsNotice(channel)) {
        eng::setActive(health.get(), false);
        DownHealth();
    } else {
        eng::setActive(health.get(), true);
        eng::Transform* agency = health ? health->transform().find("Agency") : nullptr;
        eng::Text* text = agency ? agency->gameObject().getComponent<eng::Text>() : nullptr;
        if (text) text->text = "著作权人：" + Constant::instance->getRuanZhu();
        else eng::log().error("Health: the notice panel has no child \"Agency\" with a text");
        invoke([this] { DownHealth(); }, kNoticeSeconds);
    }
    eng::prefs().setString(PrefKeys::lang, channel == "overseas" ? "en" : "zh");
}

void Health::DownHealth() {
    if (NextScene.empty()) {
        eng::log().error("Health: no NextScene to load after the notice");
        return;
    }
    eng::scenes().loadScene(NextScene);
}
