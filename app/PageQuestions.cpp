/*
 * Registers four queries that look into the running engine and answer in JSON. Each holds
 * references to the engine and, for "rect", the window, so both must live as long as a query can
 * be asked.
 */
#include "PageQuestions.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiLayout.h"
#include "engine/window/PageQueries.h"
#include "engine/window/Window.h"
#include "scenario/ObjectPath.h"

void addPageQuestions(eng::Engine& engine, const eng::Window& window) {
    using Json = nlohmann::json;
    eng::addPageQuery("rect", [&engine, &window](const std::string& path) -> Json {
        const eng::GameObject& object = scenario::resolveObject(engine.world(), path);
        const eng::Vec2 screen = engine.input().screenSize();
        const float ratio = window.pixelRatio();
        // The layout is worked out anew for each question, so the answer fits the current frame.
        for (const eng::UiElement& e : eng::layoutUi(engine.world(), screen)) {
            if (e.object != &object) continue;
            // The layout counts y upwards and the page downwards. With a screen 720 high, y 100,
            // height 50 and ratio 2, the page's y is (720 - 100 - 50) / 2 = 285.
            return {{"x", e.screen.x / ratio},
                    {"y", (screen.y - e.screen.y - e.screen.height) / ratio},
                    {"width", e.screen.width / ratio},
                    {"height", e.screen.height / ratio}};
        }
        return nullptr;
    });
    eng::addPageQuery("pref", [&engine](const std::string& key) -> Json {
        const auto value = engine.prefs().read(key);
        if (!value) return nullptr;
        return std::visit([](const auto& v) { return Json(v); }, *value);
    });
    eng::addPageQuery("position", [&engine](const std::string& path) -> Json {
        const eng::Vec3 p = scenario::resolveObject(engine.world(), path).transform().position();
        return {p.x, p.y, p.z};
    });
    eng::addPageQuery("scene", [&engine](const std::string&) -> Json { return engine.scenes().activeScene().name; });
}
