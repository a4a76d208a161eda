#pragma once
// A character's speech bubble: a canvas that stands at a point above the character and is
// drawn over the game's screens, so that no banner or button row hides what is said. It
// sizes itself to its line, wrapping long ones, in either language, and is a light panel with
// a dark rim and dark words, readable on the sky as in the cave. Hidden until spoken.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace scenes {

// The bubble "Bubble" under `owner`, its point at `tip` (local to the owner), and its line
// "Bubble/Text".
struct SpeechBubble {
    eng::GameObject* bubble;
    eng::Text* line;
};
SpeechBubble buildSpeechBubble(eng::GameObject& owner, eng::Vec3 tip);

}  // namespace scenes
