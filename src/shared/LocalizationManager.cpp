/*
 * Loads both string tables on construction, settles the language on first use and answers look-ups
 * from the table that the current code selects. GetInstance creates the manager and applies the
 * stored language as a second step. applyStoredLanguage first makes sure the store holds a code,
 * then hands it to setLang, which also raises the version that text bindings compare.
 */
#include "shared/LocalizationManager.h"

#include "engine/core/Engine.h"
#include "engine/reflect/ValueExcerpt.h"
#include "engine/resources/Resources.h"
#include "shared/Constant.h"
#include "shared/DesktopHost.h"
#include "shared/LangFile.h"
#include "shared/PrefKeys.h"

// Looking before creating singles out the first use: the stored language is applied once, and
// later calls leave a language set during the run alone.
LocalizationManager& LocalizationManager::GetInstance() {
    eng::Engine& engine = eng::Engine::current();
    if (LocalizationManager* existing = engine.findSubsystem<LocalizationManager>()) return *existing;
    LocalizationManager& created = engine.subsystem<LocalizationManager>();
    created.applyStoredLanguage();
    return created;
}

// Must not go through GetInstance, which would create the manager and so make the answer true by
// asking.
bool LocalizationManager::exists() {
    return eng::Engine::hasCurrent() && eng::Engine::current().findSubsystem<LocalizationManager>() != nullptr;
}

LocalizationManager::LocalizationManager(eng::Engine& engine) {
    const std::optional<std::string> text = engine.resources().loadText(kResource);
    if (!text) {
        engine.log().error(std::string("Localization: the text resource \"") + kResource +
                           "\" was not found; every localized text stays empty");
        // Leaves both tables empty but the manager usable: GetValue then returns none and callers
        // use their own fallback.
        return;
    }
    LangTables tables = parseLangFile(*text, kResource, engine.log());
    dic1 = std::move(tables.chinese);
    dic2 = std::move(tables.english);
}

// A stored code wins, then the desktop's choice, then the channel. Whatever is chosen is stored
// before it is read back, so a later run finds the key and asks nobody.
void LocalizationManager::applyStoredLanguage() {
    eng::Prefs& prefs = eng::prefs();
    DesktopHost* desktop = Constant::instance ? Constant::instance->desktopHost() : nullptr;
    if (!prefs.hasKey(PrefKeys::lang) && desktop) {
        // A desktop's first run speaks the language the system prefers.
        prefs.setString(PrefKeys::lang, desktop->firstRunLanguage());
    } else if (!prefs.hasKey(PrefKeys::lang)) {
        std::string channel;
        if (Constant::instance) {
            // A host that fails to answer leaves the language at Chinese, never the game without texts.
            try {
                channel = Constant::instance->getChannel();
            } catch (const std::exception& e) {
                eng::log().exception(std::string("Localization: the host failed to answer getChannel: ") + e.what(),
                                     "LocalizationManager");
            }
        } else {
            eng::log().error("Localization: no host bridge to ask for the channel; the language is Chinese");
        }
        // A missing bridge or a failed call leaves channel empty, which differs from "overseas"
        // and so gives Chinese.
        prefs.setString(PrefKeys::lang, channel == "overseas" ? english : chinese);
    }
    setLang(prefs.getString(PrefKeys::lang));
}

// The version must rise with each change: text bindings compare it, not the code, and would keep
// their old text if language were assigned directly.
void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    ++languageVersion_;
    eng::prefs().setString(PrefKeys::lang, lan);
}

std::string localizedText(const std::string& key) { return LocalizationManager::GetInstance().GetValue(key).value_or(""); }

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    const auto& table = language == chinese ? dic1 : dic2;
    if (auto it = table.find(key); it != table.end()) return it->second;
    // insert reports true only for a pair not yet in the set, so a look-up repeated every frame
    // warns once. An empty key returns none without a warning.
    if (!key.empty() && missingSaid_.insert(language + ":" + key).second)
        eng::log().warning(std::string("Localization: ") + kResource + " has no " + language + " text for \"" +
                           eng::shortened(key) + "\"");
    return std::nullopt;
}
