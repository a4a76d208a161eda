#include "shared/BridgeSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace {
constexpr const char* kPath = "config/bridge.json";

BridgeSettings load() {
    BridgeSettings s;
    const std::optional<std::string> text = eng::resources().loadText(kPath);
    if (!text) {
        eng::log().error(std::string("Bridge settings: ") + kPath + " is missing");
        return s;
    }
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        eng::log().error(std::string("Bridge settings: ") + kPath + " is not a JSON object");
        return s;
    }
    s.copyrightHolder = json.value("copyrightHolder", "");
    s.serviceEmail = json.value("serviceEmail", "");
    return s;
}
}  // namespace

const BridgeSettings& bridgeSettings() {
    static const BridgeSettings settings = load();
    return settings;
}
