#pragma once
// The full-screen fade of the mini-game: a mask image whose opacity is faded in game time.
// The transition object is shown only while a fade runs.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace R57 {

class TransitionItem : public eng::Behaviour {
public:
    static constexpr float kFadeTime = 0.35f;  // seconds of each half
    static constexpr float kHoldTime = 0.2f;   // seconds fully covered

    eng::Ref<eng::Image> mask;

    // Clear to covered in 0.35 s, then `call_Middle`; 0.2 s later covered to clear in 0.35 s,
    // then `call_Complete`: the middle comes 0.35 s and the end 0.9 s after the call.
    void Show(std::function<void()> call_Middle, std::function<void()> call_Complete);
    // From covered: 0.2 s later clear in 0.35 s, then `callback`.
    void Hide(std::function<void()> callback);

private:
    void fade(float to, float delay, std::function<void()> then);
};

}  // namespace R57
