/*
 * Reads two texts from a JSON file at the first request and hands out the same object from then
 * on. Each check in the loader returns the still empty settings, so callers need no error path of
 * their own.
 */
#include "shared/BridgeSettings.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/reflect/ValueExcerpt.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/Resources.h"

namespace {
constexpr const char* kPath = "config/bridge.json";

BridgeSettings load() {
    BridgeSettings s;
    std::optional<eng::Value> read;
    try {
        read = eng::readJsonFile(eng::resources(), kPath);
    } catch (const eng::JsonError& e) {
        eng::log().error(std::string("Bridge settings: ") + e.what());
        return s;
    }
    if (!read) {
        eng::log().error(std::string("Bridge settings: ") + kPath + " is missing");
        return s;
    }
    const eng::Value& json = *read;
    if (!json.is_object()) {
        eng::log().error(std::string("Bridge settings: ") + kPath + " is not a JSON object");
        return s;
    }
    // An absent key gives an empty text silently, while a value of another kind is logged first.
    // Either way the other key is still read.
    const auto text = [&json](const char* key) {
        const auto it = json.find(key);
        if (it == json.end()) return std::string();
        if (it->is_string()) return it->get<std::string>();
        eng::log().error(std::string("Bridge settings: ") + kPath + ": \"" + key + "\" must be a text, got " +
                         eng::excerptOf(*it));
        return std::string();
    };
    s.copyrightHolder = text("copyrightHolder");
    s.serviceEmail = text("serviceEmail");
    return s;
}
}  // namespace

const BridgeSettings& bridgeSettings() {
    // Initialised by the first call, even if several threads arrive together; later changes to the
    // file wait for the next run.
    static const BridgeSettings settings = load();
    return settings;
}
