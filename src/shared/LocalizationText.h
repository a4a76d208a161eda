#pragma once
// Keeps the text element on its object showing the text of `key` in the current language.
// Checked every frame, so a language change shows on the next frame and any other writer of
// the text is overridden; a key missing from the current table leaves the text empty. The
// table is read only when the key or the language changed: a frame costs two comparisons.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }
class LocalizationManager;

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
    // Finds the text element and the manager, and reads the table for the key: false when
    // there is no text element to fill. Out of the frame's way: most frames need none.
    [[gnu::cold, gnu::noinline]] bool lookUp();
    // Writes the text over what another writer put there, or the first time.
    [[gnu::cold, gnu::noinline]] void show(eng::Text& text);
    bool reportedMissingText_ = false;
    eng::Ref<eng::Text> text_;
    LocalizationManager* manager_ = nullptr;  // lives as long as the engine
    // What the table gave for shownKey_ in the language of shownVersion_.
    bool looked_ = false;
    unsigned shownVersion_ = 0;
    std::string shownKey_;
    std::string shown_;
};
