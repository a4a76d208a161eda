#pragma once
// A mode's level selection: the first unlocked levels open, the rest locked. One
// implementation for both modes; the mode traits (JeepMode.h) name the keys and scenes.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "jeep/JeepMode.h"

namespace eng { class Button; }

namespace N904 {

template <class Mode>
class KVRT_LevelSelectionManager : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> lockImages;
    std::vector<eng::Ref<eng::Button>> levelSlidesButtons;
    eng::Ref<eng::GameObject> loadingScreen;
    int totalUnlockedLevel = 0;

    void start() override;
    // levelNumber is 1-based, as the button shows it.
    void LevelClicked(int levelNumber);
    void Home();

private:
    void InactiveAllButtons();
    void CheckUnlockedLevels();
};

class KVRT_LevelSelectionManagerJeep1 : public KVRT_LevelSelectionManager<JeepMode1> {};
class KVRT_LevelSelectionManagerJeep2 : public KVRT_LevelSelectionManager<JeepMode2> {};

}  // namespace N904
