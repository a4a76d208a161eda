#pragma once
// "正在进入场景." with one, two, three dots, then again, for as long as the object lives; an
// English player reads "Entering the scene" with the same dots. It counts real time, like the
// loading panel it sits on, so it moves over a frozen level.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }

class LoadingAnimation : public eng::Behaviour {
public:
    eng::Ref<eng::Text> loadingText;
    float animationSpeed = 0.15f;  // seconds between frames

    void onEnable() override;

private:
    eng::Sequence animate();
};
