/*
 * Compares the active scene's name with the last recorded one every frame and, on a change, starts
 * a coroutine that shows the panel, fills the bar and hides the panel again. start records the
 * first scene, so that one gets no panel. A missing picture or bar is logged and skipped, while a
 * missing panel ends the sequence.
 */
#include "shared/LoadingShow.h"

#include <random>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shared/SceneNames.h"

namespace {
// The mini-game's scene loads its stage on top of itself and covers that on its own.
constexpr const char* kNoPanelScene = SceneNames::SwordMain;

// count must be at least 1: for 0, count - 1 wraps to the largest size_t. showPanel tests for an
// empty list first; 4 pictures give an index from 0 to 3.
int pick(std::size_t count) {
    static std::mt19937 random{std::random_device{}()};
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
}
}  // namespace

void LoadingShow::awake() { eng::dontDestroyOnLoad(gameObject()); }

void LoadingShow::start() { nowLevel = eng::scenes().activeScene().name; }

void LoadingShow::update() {
    const std::string name = eng::scenes().activeScene().name;
    // nowLevel is left alone for kNoPanelScene: going from A to it and back to A shows no panel,
    // going on to B does.
    if (name == nowLevel || name == kNoPanelScene) return;
    ActivateAndHideWithProgress();
    nowLevel = name;
    eng::log().info("LoadingShow: now in scene " + name);
}

void LoadingShow::ActivateAndHideWithProgress() {
    eng::log().info("loading");
    startSequence(showPanel());
}

eng::Sequence LoadingShow::showPanel() {
    if (!objectToActivate) {
        eng::log().error("LoadingShow: no loading panel (objectToActivate) is set");
        co_return;
    }
    objectToActivate->setActive(true);
    if (randomSprites.empty()) eng::log().error("LoadingShow: no pictures (randomSprites) to choose from");
    else if (!imageToReplace) eng::log().error("LoadingShow: no image (imageToReplace) to put the picture on");
    else imageToReplace->sprite = randomSprites[pick(randomSprites.size())];
    if (!progressBar) eng::log().error("LoadingShow: no progress bar is set");
    auto show = [this](float value) {
        if (eng::Slider* bar = progressBar.get()) bar->setValue(value);
    };
    float progress = 0;
    show(progress);
    // This wait belongs to the value 0, so the fill takes 25 x 0.03 = 0.75 s before the hold.
    co_await eng::waitReal(kStepSeconds);
    // 25 values, 0 to 0.96: the 25th step passes 1 in single precision and ends the fill.
    while ((progress += kStep) <= 1.0f) {
        show(progress);
        co_await eng::waitReal(kStepSeconds);
    }
    co_await eng::waitReal(kHoldSeconds);
    // The panel goes first, so that the bar is not seen dropping back to 0.
    eng::setActive(objectToActivate.get(), false);
    show(0);
}
