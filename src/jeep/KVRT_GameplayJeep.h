#pragma once
// The level controller of a jeep mode: picks the level to play and shows only it and its
// vehicle, pages the tutorial of level 0, runs the level timer and its time-out, the offer of
// endless time, pause and resume, restart, home, and the way back to level selection.
// Reaching the stops is left to the stop route (KVRT_StopHandlerScript).
//
// One template for both modes; KVRT_GameplayJeep1 and KVRT_GameplayJeep2 name the two.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "jeep/JeepMode.h"
#include "jeep/KVRT_ArrowDirection.h"

namespace N904 {

template <class Mode>
class KVRT_GameplayJeep : public eng::Behaviour {
public:
    // The level controller that the stop route, the checkpoints and the water reach.
    static inline eng::Ref<KVRT_GameplayJeep> instance;

    std::vector<eng::Ref<eng::GameObject>> startPoints;
    std::vector<eng::Ref<KVRT_ArrowDirection>> arrowDirectionScript;
    std::vector<eng::Ref<eng::GameObject>> Levels;               // one per level number
    std::vector<eng::Ref<eng::GameObject>> CurrentLevelVehicle;  // one per level number
    eng::Ref<eng::GameObject> tutorialDialogueBox;
    eng::Ref<eng::Text> tutorialText;
    std::vector<std::string> tutrialString;  // the tutorial pages, in order
    int tutrialStringIndex = 0;
    eng::Ref<eng::GameObject> PuaseDailogue;
    eng::Ref<eng::GameObject> GamePlayControls;
    eng::Ref<eng::GameObject> Levelfail;
    eng::Ref<eng::GameObject> objectiveDialogue;
    eng::Ref<eng::Text> objectiveText;
    eng::Ref<eng::GameObject> mainCamera;
    eng::Ref<eng::Text> timerText;
    std::vector<float> timeLeft;  // seconds allowed per level number
    eng::Ref<eng::Button> gettimebutton;
    eng::Ref<eng::GameObject> getrewardpanel;
    eng::Ref<eng::Text> countdownText;
    float countdownTime = 5.0f;  // real seconds left on the offer
    bool isCountingDown = false;
    int levelNumber = 1;  // played instead of the stored level in testing mode
    int currentLevel = 0;
    int currentParkingNo = 0;
    int specialMissioniNo = 0;
    bool isTestingModeOn = false;
    static inline bool isTimeStarted = false;
    float currentLevelTime = 300.0f;  // seconds left in the level
    static inline bool gameOverFall = false;
    bool isTimeEnded = false;  // the time-out of this scene load has been handled

    void awake() override;
    void start() override;
    void update() override;

    void puaseButtonClicked();
    void ResumeButtonClicked();
    void restart();
    void Home();
    void NextLevel();
    void okButtonClicked();
    void HitRightButton();
    void HitLeftButton();
    // Bindable to a skip button in mode 1 only; mode 2 leaves the tutorial from its last page.
    void SkipTutrial() requires Mode::skipTutorialBindable { closeTutorial(); }
    void ShowTutorial();
    void opengetrewardpanel();
    void canelreward();
    void timeendless();
    // One timer step, without the time-out test.
    void TimeLeft();

private:
    void closeTutorial();
    void LevelFailed();
    void TimeInMinutes(float time);
    void UpdateCountdownText();
    void StopCountdown();
    void grantEndlessTime();
    void showTutorialPage();
    void setVehicleKinematic(bool kinematic);
    int storedLevel() const;
    // The level that can be played for `wanted`: the nearest one with an entry in every list.
    int playableLevel(int wanted, bool logFault) const;
    void showOnlyLevel(int level);
};

class KVRT_GameplayJeep1 final : public KVRT_GameplayJeep<JeepMode1> {};
class KVRT_GameplayJeep2 final : public KVRT_GameplayJeep<JeepMode2> {};

extern template class KVRT_GameplayJeep<JeepMode1>;
extern template class KVRT_GameplayJeep<JeepMode2>;

}  // namespace N904
