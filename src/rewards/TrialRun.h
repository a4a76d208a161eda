#pragma once
// One time trial: a route of stops to reach in order against the clock, which starts (and the
// vehicle answers) once the loading panel no longer covers the course. Finishing keeps the
// best time and, when the next trial is still locked, offers it for a rewarded video through
// the reward panel "NextTrialPanel" (a double reward opens the next two). Running out of time
// fails the trial. A video can add `extraSeconds` to the clock; the offer then rests for 30
// seconds (a GameReward in the scene).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shared/Constant.h"

namespace eng {
class Text;
class VehicleController;
}  // namespace eng

class TrialRun : public eng::Behaviour {
public:
    static constexpr const char* kOfferPanel = "NextTrialPanel";
    // The state reported to the host when a trial's result is shown.
    static constexpr HostState kResultState = HostState::Over;

    int trialNumber = 1;  // 1 to 5; 0 for the bonus trial, which opens nothing
    float timeLimit = 60;
    float extraSeconds = 15;
    float elapsed = 0;
    bool running = false;
    bool clockStarted = false;
    int currentStop = 0;
    std::vector<eng::Ref<eng::GameObject>> stops;
    eng::Ref<eng::VehicleController> vehicle;
    eng::Ref<eng::GameObject> arrowTarget;  // follows the stop to reach next
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::Text> stopsText;
    eng::Ref<eng::GameObject> completePanel;
    eng::Ref<eng::Text> resultTimeText;
    eng::Ref<eng::Text> bestTimeText;
    eng::Ref<eng::GameObject> newBestLabel;
    eng::Ref<eng::GameObject> nextButton;
    eng::Ref<eng::GameObject> failPanel;

    void start() override;
    void update() override;

    void StopReached(int index);
    void Retry();
    void BackToTrials();
    void NextTrial();
    void WatchForTime();

    // Whether the trial after this one can be entered.
    bool nextTrialOpen() const;

private:
    bool screenCovered() const;
    void showCurrentStop();
    void finish();
    void fail();
    void offerNextTrial();
    void stopDriving();
};
