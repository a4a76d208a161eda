#include "shared/LocalizationText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shared/LocalizationManager.h"

void LocalizationText::onEnable() {
    // Only once the run's manager exists: shown while a scene is built (the start-up scene's
    // panels), a binding must not be the first use, which would read the stored language
    // before the start-up notice has stored the channel's. Before start the text element may
    // not be added yet either; its absence is said at start.
    if (LocalizationManager::exists() && gameObject().getComponent<eng::Text>()) apply();
}

void LocalizationText::start() { apply(); }

[[gnu::hot]] void LocalizationText::update() { apply(); }

void LocalizationText::apply() {
    eng::Text* text = text_.get();
    // looked_ before the manager: it is known once a look-up has been made.
    if (!text || !looked_ || manager_->languageVersion() != shownVersion_ || key != shownKey_) [[unlikely]] {
        if (!lookUp()) return;
        text = text_.get();
    }
    if (text->text != shown_) [[unlikely]] show(*text);
}

void LocalizationText::show(eng::Text& text) { text.text = shown_; }

bool LocalizationText::lookUp() {
    if (!text_) text_ = gameObject().getComponent<eng::Text>();
    if (!text_) {
        if (!reportedMissingText_)
            eng::log().error("LocalizationText on \"" + gameObject().path() + "\" has no text element to fill");
        reportedMissingText_ = true;
        return false;
    }
    if (!manager_) manager_ = &LocalizationManager::GetInstance();
    if (!looked_ || key != shownKey_ || manager_->languageVersion() != shownVersion_) {
        shownKey_ = key;
        shownVersion_ = manager_->languageVersion();
        shown_ = manager_->GetValue(key).value_or("");
        looked_ = true;
    }
    return true;
}

LocalizationText& LocalizationText::bind(eng::Text& text, const std::string& key) {
    LocalizationText* binding = text.gameObject().getComponent<LocalizationText>();
    if (!binding) binding = &text.gameObject().addComponent<LocalizationText>();
    binding->key = key;
    binding->apply();
    return *binding;
}
