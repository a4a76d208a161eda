#pragma once
// The interface language and its two string tables, one manager for the whole run.
//
// Created on first use: the tables come from the text resource "My/lang" (see LangFile.h),
// and the language from the store's "lang", which the first use writes from the channel
// ("en" for "overseas", "zh" otherwise) when the store has none. Later writers of "lang"
// change only what a later run reads; a change during the run goes through setLang.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Subsystem.h"

namespace eng { class Engine; }

class LocalizationManager : public eng::Subsystem {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";
    static constexpr const char* kResource = "My/lang";

    // The run's manager, created on first use.
    static LocalizationManager& GetInstance();
    // True once the run's manager exists (its first use has happened).
    static bool exists();

    explicit LocalizationManager(eng::Engine& engine);

    // The current code; "zh" reads the Chinese table, anything else the English one. Set
    // through setLang only.
    std::string language = chinese;
    std::map<std::string, std::string> dic1;  // key -> Chinese
    std::map<std::string, std::string> dic2;  // key -> English

    // Sets the language and stores it under "lang"; any code is taken as it is.
    void setLang(const std::string& lan);
    // Counts the calls of setLang: what has shown a text in one language compares a number
    // every frame, not the language's code.
    unsigned languageVersion() const { return languageVersion_; }
    // The text of `key` in the current language, or none when that table lacks it (no
    // fallback to the other language): one warning per key and language, as a text asked for
    // by code or a level that shows nothing is a fault of the table.
    std::optional<std::string> GetValue(const std::string& key) const;

private:
    void applyStoredLanguage();
    mutable std::set<std::string> missingSaid_;  // "language:key"
    unsigned languageVersion_ = 0;
};

// The text of `key` in the current language; empty when the table lacks it.
std::string localizedText(const std::string& key);
