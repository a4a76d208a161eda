/*
 * Opens a covered level button by either of two routes. On each enable the stored flag is read,
 * and a set flag opens the lock after a short delay. A press instead goes through the popup, then
 * the video, then the grant, which writes the flag that later enables read. The callbacks carry
 * the key by value and references that are tested before use.
 */
#include "rewards/RewardLock.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "shared/Constant.h"
#include "shared/DataStoreManage.h"
#include "shared/EventManager.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"

namespace {
// The grant of a video watched for the lock with `key`: kept in the store whatever became of
// the overlay and its button meanwhile.
void grant(const std::string& key, const eng::Ref<RewardLock>& lock, const eng::Ref<eng::Button>& button) {
    if (DataStoreManage::Instance) DataStoreManage::Instance->SetBoolData(key, true);
    else eng::prefs().setInt(key, 1);  // as the wrapper stores a boolean
    // Either object may have gone by now, so each is tested on its own.
    if (eng::Button* b = button.get()) b->interactable = true;
    if (RewardLock* l = lock.get()) l->gameObject().setActive(false);
}
}  // namespace

std::string RewardLock::lockKey() const {
    // Renaming the scene or the overlay changes the key and so loses earlier unlocks; two overlays
    // of one name in a scene share a key.
    return PrefKeys::rewardLockKey(eng::scenes().activeScene().name, gameObject().name());
}

void RewardLock::start() {
    auto* own = gameObject().getComponent<eng::Button>();
    if (!own) {
        eng::log().error("RewardLock on \"" + gameObject().path() + "\": the overlay has no button to press");
        return;
    }
    eng::Ref<RewardLock> self(this);
    own->onClick.addListener([self] {
        if (RewardLock* l = self.get()) l->RewardTip();
    });
}

void RewardLock::onEnable() { unlocklevel(); }

void RewardLock::unlocklevel() {
    if (!DataStoreManage::Instance) {
        eng::log().error("RewardLock on \"" + gameObject().path() + "\": no DataStoreManage to read the lock from");
        return;
    }
    if (DataStoreManage::Instance->GetBoolData_Auto(lockKey())) startSequence(Lock());
}

eng::Sequence RewardLock::Lock() {
    // Runs on game time, unlike the real-time waits of the reward panels.
    co_await eng::wait(kOpenDelay);
    if (eng::Button* b = button.get()) b->interactable = true;
    gameObject().setActive(false);
}

void RewardLock::RewardTip() {
    if (!EventManager::Instance) {
        eng::log().error("RewardLock on \"" + gameObject().path() + "\": no EventManager in this scene to ask the player");
        return;
    }
    const std::string key = lockKey();
    eng::Ref<RewardLock> self(this);
    eng::Ref<eng::Button> covered = button;
    const std::string question =
        LocalizationManager::GetInstance().GetValue(LangKeys::lockQuestion).value_or("是否观看视频解锁当前关卡");
    EventManager::Instance->OnTipPopup("PopupTip", question, [key, self, covered] {
        // Looked up when the popup's callback runs, not at the press, so a bridge gone in between
        // is noticed.
        if (!Constant::instance) {
            eng::log().error("RewardLock: no host bridge to ask for the video");
            return;
        }
        Constant::instance->openVideo([key, self, covered] { grant(key, self, covered); });
    });
}
