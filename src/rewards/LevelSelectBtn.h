#pragma once
// A numbered level button. Levels open one after another: "UnlockLevel" holds the highest open
// number (1 at first). An open button loads the scene named by its number; the next locked one
// can be opened with a rewarded video when offers are on; any other locked one says why not.
// The lock picture follows "UnlockLevel" within one physics step.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng { class Text; }

class LevelSelectBtn : public eng::Behaviour {
public:
    int levelName = 1;
    eng::Ref<eng::GameObject> lockImg;  // the child "Lock" when not set
    eng::Ref<eng::Text> buttonNum;      // the text of the child "Num" when not set

    void start() override;
    void fixedUpdate() override;

    void LoadSelectScene();
};
