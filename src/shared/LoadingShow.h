#pragma once
// The loading panel: whenever the active scene changes, it covers the screen for about 1.25 s
// with a bar that fills in 25 steps and a picture drawn at random. It loads nothing itself. The
// sword mini-game's scene "Main" gets no panel, and the scene left for "Main" counts as the
// current one on the way back.
//
// The panel waits in real time: a level that freezes game time as it opens (the tutorial of
// the first level) must not freeze the panel over the buttons the player has to press.
//
// Persistent, without a guard against a second copy: it belongs in a scene loaded once a run.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace eng {
class Image;
class Slider;
}  // namespace eng

class LoadingShow : public eng::Behaviour {
public:
    static constexpr float kStep = 0.04f;        // bar value added per step
    static constexpr float kStepSeconds = 0.03f; // real seconds between steps
    static constexpr float kHoldSeconds = 0.5f;  // real seconds the bar stays after its last step

    eng::Ref<eng::GameObject> objectToActivate;
    eng::Ref<eng::Slider> progressBar;
    eng::Ref<eng::Image> imageToReplace;
    std::vector<eng::SpriteRef> randomSprites;
    std::string nowLevel;

    void awake() override;
    void start() override;
    void update() override;

    void ActivateAndHideWithProgress();

private:
    eng::Sequence showPanel();
};
