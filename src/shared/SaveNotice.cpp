#include "shared/SaveNotice.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/PrefKeys.h"

namespace {
struct Wording {
    const char* zh;
    const char* en;
};

Wording wordingOf(eng::SaveFault fault) {
    switch (fault) {
        case eng::SaveFault::DiskFull: return {"进度无法保存：存储空间已满", "Progress cannot be saved: the storage is full"};
        case eng::SaveFault::Locked:
            return {"进度无法保存：存档正被其他程序占用", "Progress cannot be saved: another program is using the save file"};
        case eng::SaveFault::ReadOnly:
            return {"进度无法保存：存档文件只读", "Progress cannot be saved: the save file is read-only"};
        case eng::SaveFault::NoStore:
            return {"进度无法保存：存档无法打开，本次进度不会保留",
                    "Progress cannot be saved: the save file cannot be opened, so this session will not be kept"};
        case eng::SaveFault::None:
        case eng::SaveFault::Failed: break;
    }
    return {"进度无法保存：存档出错", "Progress cannot be saved: the save file has an error"};
}
}  // namespace

void SaveNotice::awake() {
    eng::dontDestroyOnLoad(gameObject());
    eng::setActive(notice.get(), false);
}

std::string SaveNotice::message(eng::SaveFault fault, const std::string& language) {
    const Wording w = wordingOf(fault);
    return language == "en" ? w.en : w.zh;
}

void SaveNotice::update() {
    const eng::SaveFault fault = eng::prefs().saveStatus().fault;
    // A notice already up is read to its end even when saving works again meanwhile.
    if (fault != shownFault_) {
        shownFault_ = fault;
        if (fault != eng::SaveFault::None) show(fault);
    }
    if (secondsLeft_ <= 0) return;
    secondsLeft_ -= eng::time().unscaledDeltaTime();
    if (secondsLeft_ <= 0) eng::setActive(notice.get(), false);
}

void SaveNotice::show(eng::SaveFault fault) {
    if (noticeText) noticeText->text = message(fault, eng::prefs().getString(PrefKeys::lang, "zh"));
    eng::setActive(notice.get(), true);
    secondsLeft_ = shownSeconds;
}
