#include "shared/Health.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/DesktopHost.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace {
constexpr const char* kHealthScene = SceneNames::Health;
constexpr float kNoticeSeconds = 3.0f;

bool skipsNotice(const std::string& channel) {
    return channel == "none" || channel == "overseas" || channel == "hwedu";
}

// A host that fails to answer must not keep the player on the notice: its failure is logged
// once and the start-up goes on with what the bridge already knows.
template <class Answer>
std::string askHost(const char* what, Answer answer, std::string fallback) {
    try {
        return answer();
    } catch (const std::exception& e) {
        eng::log().exception(std::string("Health: the host failed to answer ") + what + ": " + e.what(), "health");
    } catch (...) {
        eng::log().exception(std::string("Health: the host failed to answer ") + what, "health");
    }
    return fallback;
}
}  // namespace

void Health::Initialize() {
    if (eng::scenes().activeScene().name != kHealthScene) eng::scenes().loadScene(kHealthScene);
}

void Health::start() {
    Constant* bridge = Constant::instance.get();
    const std::string channel =
        bridge ? askHost("getChannel", [bridge] { return bridge->getChannel(); }, bridge->sChannel) : "";
    if (!bridge) eng::log().error("Health: no host bridge (Constant) is loaded; the notice shows no holder");
    // Stored before the notice is filled, so that the notice's words are the channel's. On a
    // desktop the language is the player's own choice, kept from run to run.
    if (!bridge || !bridge->desktopHost()) eng::prefs().setString(PrefKeys::lang, channel == "overseas" ? "en" : "zh");
    if (skipsNotice(channel)) {
        eng::setActive(health.get(), false);
        DownHealth();
    } else {
        eng::setActive(health.get(), true);
        eng::Transform* agency = health ? health->transform().find("Agency") : nullptr;
        eng::Text* text = agency ? agency->gameObject().getComponent<eng::Text>() : nullptr;
        const std::string label = LocalizationManager::GetInstance().GetValue(LangKeys::healthHolder).value_or("");
        const std::string holder =
            bridge ? askHost("getRuanZhu", [bridge] { return bridge->getRuanZhu(); }, std::string()) : "";
        if (text) text->text = label + holder;
        else eng::log().error("Health: the notice panel has no child \"Agency\" with a text");
        invoke([this] { DownHealth(); }, kNoticeSeconds);
    }
}

void Health::DownHealth() {
    if (NextScene.empty()) {
        eng::log().error("Health: no NextScene to load after the notice");
        return;
    }
    eng::scenes().loadScene(NextScene);
}
