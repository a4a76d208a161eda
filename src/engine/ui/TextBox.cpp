/*
 * Measures the text, then either sizes the box around it or lowers the font until the lines fit.
 * The text and font size of the last completed fit are kept, so the per-frame calls stop early
 * until one of them differs. When the box can't be measured they stay as they were, and the next
 * call tries again.
 */
#include "engine/ui/TextBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void TextBox::fit() {
    Text* t = text.get();
    auto* box = gameObject().getComponent<RectTransform>();
    if (!t || !box) return;
    if (t->text == fittedText_ && t->fontSize == fittedFontSize_) return;
    TextMetrics& metrics = gameObject().world().engine().subsystem<TextMetrics>();
    if (shrinkToFit) {
        // A size that differs from the last fitted one was set from outside and becomes the new
        // starting size. Otherwise the search restarts from the old one, so a font shrunk from 28
        // to 20 can grow back for shorter text.
        if (t->fontSize != fittedFontSize_) ownFontSize_ = t->fontSize;
        const Rect r = worldRect(t->gameObject(), {1280, 720});
        int size = ownFontSize_;
        for (; size > minFontSize; --size) {
            const auto layout = metrics.layout(*t, size, int(std::floor(r.width)));
            if (!layout || float(layout->height) <= r.height) break;
        }
        t->fontSize = size;
    } else {
        const int wrap = int(std::floor(std::max(1.0f, maxWidth - 2 * padding.x)));
        const auto layout = metrics.layout(*t, t->fontSize, wrap);
        if (!layout) return;
        // Two pixels to spare, so that the text drawn at another scale wraps the same way.
        float w = float(layout->width) + 2 + 2 * padding.x;
        float h = float(layout->height) + 2 * padding.y;
        w = std::clamp(w, minSize.x, std::max(minSize.x, maxWidth));
        h = std::max(h, minSize.y);
        if (maxHeight > 0) h = std::min(h, std::max(minSize.y, maxHeight));
        box->sizeDelta = {w, h};
    }
    fittedText_ = t->text;
    fittedFontSize_ = t->fontSize;
}

}  // namespace eng
