#pragma once
// Keeps the text element on its object showing the text of `key` in the current language.
// Checked every frame, so a language change shows on the next frame and any other writer of
// the text is overridden; a key missing from the current table leaves the text empty.

#include <string>

#include "engine/core/Behaviour.h"

namespace eng { class Text; }

class LocalizationText : public eng::Behaviour {
public:
    std::string key;

    // Also filled when the object is shown (once the run's manager exists), so that a dialog
    // opened during a frame never shows an empty label for that frame.
    void onEnable() override;
    void start() override;
    void update() override;

    // Binds `text` to `key` from code (a tutorial page, an objective): adds the binding to
    // the text's object when it has none, and shows the key's text at once.
    static LocalizationText& bind(eng::Text& text, const std::string& key);

private:
    void apply();
    bool reportedMissingText_ = false;
};
