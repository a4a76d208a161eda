#pragma once
// The mini-game's flow: loads the stage content on top of its own scene, then leads from the
// menu into play, from play to the result, and from the result to a new game. One per scene:
// a second one removes its own object.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sword/MAIN_STATE.h"
#include "shared/SceneNames.h"

namespace R57 {

class MainUI;

class MainMgr : public eng::Behaviour {
public:
    static inline eng::Ref<MainMgr> Instance;
    static constexpr const char* kStageScene = SceneNames::SwordStage;

    MAIN_STATE state = MAIN_STATE::NONE;
    eng::Ref<MainUI> mainUI;

    void awake() override;
    void start() override;

    // The first menu, when the scene starts.
    void Game_Init();
    // "Start": into play.
    void Game_Play();
    // "Home": back to the menu with the same stage count.
    void Game_Menu();
    // The end of the last stage: the result, once.
    void Game_Over();
    // "NewGame": back to stage 1 and the first sword form.
    void Game_New();

    // True when the live instance's state is `s`.
    static bool CompareState(MAIN_STATE s) {
        const MainMgr* m = Instance.get();
        return m && m->state == s;
    }

private:
    // Runs `callback` once after `delay` seconds of game time; nothing cancels it.
    void DelayCall(float delay, std::function<void()> callback);
    eng::Sequence delayed(float delay, std::function<void()> callback);
};

}  // namespace R57
