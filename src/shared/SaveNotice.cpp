/*
 * Polls the preference store's save fault every frame and, when it changes to a real fault, puts
 * up a localized notice and starts a countdown. A different fault arriving meanwhile replaces the
 * text and restarts the time.
 */
#include "shared/SaveNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"

namespace {
const char* messageKey(eng::SaveFault fault) {
    switch (fault) {
        case eng::SaveFault::DiskFull: return LangKeys::saveFull;
        case eng::SaveFault::Locked: return LangKeys::saveLocked;
        case eng::SaveFault::ReadOnly: return LangKeys::saveReadOnly;
        case eng::SaveFault::NoStore: return LangKeys::saveNoStore;
        case eng::SaveFault::None:
        case eng::SaveFault::Failed: break;
    }
    return LangKeys::saveFailed;
}
}  // namespace

void SaveNotice::awake() {
    eng::dontDestroyOnLoad(gameObject());
    eng::setActive(notice.get(), false);
}

[[gnu::hot]] void SaveNotice::update() {
    const eng::SaveFault fault = eng::prefs().saveFault();
    // A notice already up is read to its end even when saving works again meanwhile.
    if (fault != shownFault_) {
        // None is recorded too, so a fault that returns after a recovery is announced again:
        // DiskFull, None, DiskFull gives two notices.
        shownFault_ = fault;
        if (fault != eng::SaveFault::None) show(fault);
    }
    // Zero or less means no notice is counting down, so the panel is hidden once, on the frame
    // that crosses zero.
    if (secondsLeft_ <= 0) return;
    secondsLeft_ -= eng::time().unscaledDeltaTime();
    if (secondsLeft_ <= 0) eng::setActive(notice.get(), false);
}

void SaveNotice::show(eng::SaveFault fault) {
    const char* key = messageKey(fault);
    // A key missing from the table is shown itself, so the notice is not left blank.
    if (noticeText) noticeText->text = LocalizationManager::GetInstance().GetValue(key).value_or(key);
    eng::setActive(notice.get(), true);
    secondsLeft_ = shownSeconds;
}
