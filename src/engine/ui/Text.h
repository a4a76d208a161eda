#pragma once
// A UI text: UTF-8, with <color=#rrggbb>…</color> tags.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/Resources.h"

namespace eng {

enum class TextAlign { UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
                       MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8 };

class Text : public Behaviour {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 28;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    // None: the game's default font.
    FontRef font;
    // In the world (speech bubbles) rather than on a canvas.
    bool worldSpace = false;
};

}  // namespace eng
