#pragma once
// A button that pulses: its scale swings between two values, stepped by code while the game
// runs at normal speed. Once the time scale is found other than 1, the animation controller
// "My/Animations/Controller/ButtonScale" takes over on the object's animation component, in
// real time, until the object is switched off and on again.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng { class Animator; }

class ButtonScaleEff : public eng::Behaviour {
public:
    static constexpr const char* kController = "My/Animations/Controller/ButtonScale";

    float scaleStartValue = 1.0f;  // lower scale
    float scaleEndValue = 1.4f;    // upper scale
    float scaleCD = 0.015f;        // game seconds between steps of 0.01
    eng::Ref<eng::Animator> animator;
    bool isAdd = true;             // growing

    void onEnable() override;
    // The turning points, judged on the x scale at physics steps.
    void fixedUpdate() override;

private:
    eng::Sequence pulse();
};
