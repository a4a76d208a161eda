#pragma once
// The mini-game's screen: the menu and game views, the paused, result and transfer popups,
// the on-screen control panel, the fade and the sword's form number. Every button of the
// scene calls Button_Clicked with its name.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "shared/SceneNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sword/MAIN_POPUP.h"
#include "sword/MAIN_VIEW.h"

namespace R57 {

class TransitionItem;

class MainUI : public eng::Behaviour {
public:
    // The last one created.
    static inline eng::Ref<MainUI> Instance;
    static constexpr const char* kHomeScene = kMainMenuScene;

    std::vector<eng::Ref<eng::GameObject>> views;   // entry i: the view of MAIN_VIEW i
    std::vector<eng::Ref<eng::GameObject>> popups;  // entries 0-2: paused, result, transfer
    eng::Ref<eng::GameObject> controls;             // shown while the player has control
    eng::Ref<TransitionItem> transition;
    eng::Ref<eng::Text> text_Length;                // the sword's form number

    void awake() override;
    // A screen that goes away paused leaves the clock and the sound running for the next one.
    void onDestroy() override;

    // The first screen: the fade clears, the menu view, no popup.
    void Init();
    // Shows entry `view` only; the menu view reports state 1 to the host.
    void Show_View(MAIN_VIEW view);
    // Shows entry `popup` only (NONE closes all); result reports 3, transfer 4. While the
    // paused popup is open the game stands still: game time, physics, fades and sound.
    void Show_Popup(MAIN_POPUP popup);
    // Under a fade: at its middle the menu view, no popup, then `callback`.
    void Show_MenuView(std::function<void()> callback);
    // Under a fade: at its middle the game view, no popup.
    void Show_GameView();
    // Under a fade: at its middle the result popup.
    void Show_ResultView();
    // The click sound for every name, then the action of the name, if any.
    void Button_Clicked(const std::string& name);
    // The form number shows the sword's length again.
    void Update_Infos();
    void Change_State(int state);
    void Play_Sound();
    // Back to the jeep game's main menu, which replaces the mini-game's scenes.
    void ReturnHome();

    bool isPaused() const { return paused_; }

private:
    void underTransition(std::function<void()> middle);
    void setPaused(bool paused);
    bool paused_ = false;
};

}  // namespace R57
