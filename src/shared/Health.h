#pragma once
// The start of every run: the scene "health" shows the copyright holder for three seconds
// (some channels skip it), stores the channel's interface language and moves on.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Health : public eng::Behaviour {
public:
    // The notice panel; its child "Agency" carries the text.
    eng::Ref<eng::GameObject> health;
    std::string NextScene;

    // Once per run, right after the first scene has loaded: the run always begins in "health".
    static void Initialize();

    void start() override;
    void DownHealth();
};
