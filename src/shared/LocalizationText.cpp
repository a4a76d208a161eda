#include "shared/LocalizationText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "shared/LocalizationManager.h"

void LocalizationText::start() { apply(); }

void LocalizationText::update() { apply(); }

void LocalizationText::apply() {
    eng::Text* text = gameObject().getComponent<eng::Text>();
    if (!text) {
        if (!reportedMissingText_)
            eng::log().error("LocalizationText on \"" + gameObject().path() + "\" has no text element to fill");
        reportedMissingText_ = true;
        return;
    }
    const std::string wanted = LocalizationManager::GetInstance().GetValue(key).value_or("");
    if (text->text != wanted) text->text = wanted;
}

LocalizationText& LocalizationText::bind(eng::Text& text, const std::string& key) {
    LocalizationText* binding = text.gameObject().getComponent<LocalizationText>();
    if (!binding) binding = &text.gameObject().addComponent<LocalizationText>();
    binding->key = key;
    binding->apply();
    return *binding;
}
