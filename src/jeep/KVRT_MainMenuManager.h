#pragma once
// The jeep game's main menu: play, the sword mini-game's entry (locked until a rewarded
// video has been watched once) and a few outward buttons.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace N904 {

class KVRT_MainMenuManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> mainMenuPanel;
    eng::Ref<eng::GameObject> Lockbutton;
    eng::Ref<eng::GameObject> R57button;

    void start() override;

    void LevelSelection();
    void MoreApps();
    void RateUs();
    void openinstall() {}
    void moregames() {}
    void LoadR57();
    void unlockR57();

private:
    void showMiniGameEntry(bool unlocked);
};

}  // namespace N904
