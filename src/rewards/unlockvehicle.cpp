/*
 * Drives the unlock dialog and the stored unlock behind it. Opening the dialog starts a countdown
 * that update() runs down; its end and the direct request both lead to requestBonusVehicle(),
 * while cancelling only stops the count. The grant callback writes the preference and switches the
 * screen from the unlock button to the arrows.
 */
#include "rewards/unlockvehicle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shared/Constant.h"
#include "shared/PrefKeys.h"
#include "shared/SingleInstance.h"

eng::Ref<unlockvehicle> unlockvehicle::Instance;

namespace {
void show(eng::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}
}  // namespace

void unlockvehicle::awake() {
    claimSingleInstance(Instance, *this);
}

void unlockvehicle::start() {
    eng::setActive(getrewordpanel.get(), false);
    showUnlocked(eng::prefs().getInt(PrefKeys::unlockcar, 0) == 1);
}

void unlockvehicle::showUnlocked(bool unlocked) {
    show(left.get(), unlocked);
    show(right.get(), unlocked);
    show(unlockbutton.get(), !unlocked);
}

void unlockvehicle::update() {
    if (!isCountingDown) return;
    countdownTime -= eng::time().deltaTime();
    UpdateCountdownText();
    // This branch runs once per opening, since StopCountdown() clears the flag that update() tests
    // first.
    if (countdownTime <= 0) {
        StopCountdown();
        Showbutton();
        eng::setActive(getrewordpanel.get(), false);
    }
}

void unlockvehicle::oppanel() {
    eng::setActive(getrewordpanel.get(), true);
    isCountingDown = true;
    countdownTime = kCountdownSeconds;
    UpdateCountdownText();
}

void unlockvehicle::UpdateCountdownText() {
    if (!countdownText) return;
    // Rounded up, so 4.2 left reads 5 and 0.3 reads 1; 0 appears only when time is up.
    countdownText->text = std::to_string(static_cast<int>(std::ceil(countdownTime)));
    countdownText->gameObject().setActive(true);
}

void unlockvehicle::StopCountdown() {
    isCountingDown = false;
    show(countdownText.get(), false);
}

void unlockvehicle::canelreward() {
    eng::setActive(getrewordpanel.get(), false);
    StopCountdown();
}

void unlockvehicle::Showbutton() { requestBonusVehicle(); }

void unlockvehicle::requestBonusVehicle(std::function<void()> afterGrant) {
    // Once a video is asked for, the dialog's countdown must not run out and ask for another.
    if (unlockvehicle* screen = Instance.get()) screen->StopCountdown();
    Constant::instance->openVideo([afterGrant = std::move(afterGrant)] {
        // Stored before the screen is looked up, so the unlock is kept even if the selection
        // screen is not loaded.
        eng::prefs().setInt(PrefKeys::unlockcar, 1);
        if (unlockvehicle* screen = Instance.get()) {
            // The dialog may have been opened again while the video was pending, which restarts
            // the count.
            screen->StopCountdown();
            screen->showUnlocked(true);
            eng::setActive(screen->getrewordpanel.get(), false);
        }
        // The default argument is an empty function, and calling one would throw.
        if (afterGrant) afterGrant();
    });
}
