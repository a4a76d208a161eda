#pragma once
// How a text lays out in its font, for the parts of the game that size a box to its text and
// for checks, with or without a window: engine().subsystem<TextMetrics>().

#include <optional>
#include <string>

#include "engine/core/Subsystem.h"
#include "engine/text/FontCache.h"
#include "engine/ui/Text.h"

namespace eng {

class Engine;

// Centred texts are drawn in even lines.
inline bool centredText(TextAlign align) { return int(align) % 3 == 1; }

class TextMetrics : public Subsystem {
public:
    explicit TextMetrics(Engine& engine);

    // `text`'s own words, colour tags and font at `fontSize` pixels, wrapped to `maxWidth`
    // pixels when that is above 0 as it is drawn (centred texts in even lines); nothing when
    // no font can be opened.
    std::optional<TextLayout> layout(const Text& text, int fontSize, int maxWidth);
    FontCache& fonts() { return fonts_; }

private:
    FontCache fonts_;
};

}  // namespace eng
