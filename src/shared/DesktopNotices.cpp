/*
 * Empties the desktop host's queue in each frame that finds notices there: toasts move to a queue
 * of their own and are shown one at a time, while a dialog goes straight to its panel. A
 * toastLeft_ above zero means that a toast is up, and holds the next one back.
 */
#include "shared/DesktopNotices.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/DesktopHost.h"

void DesktopNotices::awake() {
    eng::dontDestroyOnLoad(gameObject());
    eng::setActive(toast.get(), false);
    eng::setActive(dialog.get(), false);
}

[[gnu::hot]] void DesktopNotices::update() {
    // Run by the frame, so the engine is there: its host is looked up without a call.
    DesktopHost* host = eng::Engine::current().findSubsystem<DesktopHost>();
    if (host && host->hasNotice()) [[unlikely]] takeNotices(*host);
    if (toastLeft_ > 0) {
        toastLeft_ -= eng::time().unscaledDeltaTime();
        if (toastLeft_ > 0) return;
        eng::setActive(toast.get(), false);
    }
    if (!waiting_.empty()) [[unlikely]] showNextToast();
}

void DesktopNotices::takeNotices(DesktopHost& host) {
    while (auto notice = host.takeNotice()) {
        if (notice->kind == DesktopHost::Notice::Kind::Toast) {
            queueToast(std::move(notice->message));
            continue;
        }
        // There is one panel, so a dialog taken while another is open replaces its words.
        if (dialogTitle) dialogTitle->text = notice->title;
        if (dialogMessage) dialogMessage->text = notice->message;
        eng::setActive(dialog.get(), true);
    }
}

void DesktopNotices::queueToast(std::string message) {
    // The same words again (a locked tile clicked twice) keep the toast up rather than queue.
    const bool showing = toast && toast->activeSelf() && toastLeft_ > 0;
    // Extends the toast only when nothing waits: with A up and B waiting, a new A is queued behind
    // B.
    if (waiting_.empty() && showing && toastText && toastText->text == message) {
        toastLeft_ = toastSeconds;
        return;
    }
    // Compares with the last in line only, so A, B, A all stay.
    if (!waiting_.empty() && waiting_.back() == message) return;
    waiting_.push_back(std::move(message));
}

void DesktopNotices::showNextToast() {
    if (waiting_.empty()) return;
    if (toastText) toastText->text = std::move(waiting_.front());
    waiting_.pop_front();
    eng::setActive(toast.get(), true);
    toastLeft_ = toastSeconds;
}

void DesktopNotices::CloseDialog() { eng::setActive(dialog.get(), false); }
