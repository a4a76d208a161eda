#pragma once
// A small panel controller of the jeep levels: a pause panel and a tips panel, and the ways
// home, to a restart and on to level selection. It reads nothing of the level controller.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace N904 {

class KVRT_GUIManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> tipsPanel;
    eng::Ref<eng::GameObject> pausePanel;

    void start() override;

    void ShowPausePanel();
    void HidePausePanel();
    void HideTipsPanel();
    void GotoHomeMenu();
    void RestartLevel();
    // On to the level selection of the mode being played (told by the active scene).
    void GoToNextLevel();

private:
    void InitializePanels();
};

}  // namespace N904
