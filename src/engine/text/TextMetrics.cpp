/*
 * Passes a Text's words, colour and font to its own FontCache, with balanced lines when the
 * alignment is centred.
 */
#include "engine/text/TextMetrics.h"

#include "engine/core/Engine.h"

namespace eng {

TextMetrics::TextMetrics(Engine& engine) : fonts_(engine.log()) {}

std::optional<TextLayout> TextMetrics::layout(const Text& text, int fontSize, int maxWidth) {
    return fonts_.layout(text.text, text.richText, text.color, fontSize, maxWidth, text.font.get(),
                         centredText(text.alignment));
}

}  // namespace eng
