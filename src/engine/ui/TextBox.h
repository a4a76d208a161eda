#pragma once
// A box that fits the text inside it: a speech bubble, a toast, a tip. The text, a child
// stretched over the box less `padding` on each side, wraps at `maxWidth` (the box's, padding
// included), and the box's RectTransform takes the size of its lines plus the padding, from
// `minSize` up to `maxWidth` and `maxHeight`. With `shrinkToFit` the box keeps its own size
// and the text's font shrinks instead, down to `minFontSize`, until its lines fit. Sizes are
// in reference pixels; the box fits again whenever the text or its font size changes.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace eng {

class TextBox : public Behaviour {
public:
    Ref<Text> text;
    Vec2 padding{18, 12};
    Vec2 minSize{0, 0};
    float maxWidth = 520;
    float maxHeight = 0;  // 0: as high as the lines need
    bool shrinkToFit = false;
    int minFontSize = 16;

    void onEnable() override { fit(); }
    void update() override { fit(); }
    // Fits the box (or the font) to the text as it is now.
    void fit();

private:
    std::string fittedText_;
    int fittedFontSize_ = -1;
    int ownFontSize_ = -1;  // the text's font size before any shrinking
};

}  // namespace eng
