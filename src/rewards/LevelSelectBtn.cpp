/*
 * Gates one numbered level behind the stored unlock number. At start the button finds its child
 * parts and hooks its press; after that the lock picture is polled from the preference, while a
 * press reads the same number afresh. The video callback writes only the preference, so the
 * buttons pick the new level up on a later physics step without being told.
 */
#include "rewards/LevelSelectBtn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/RewardController.h"
#include "shared/Constant.h"
#include "shared/LocalizationManager.h"
#include "shared/PrefKeys.h"

namespace {
constexpr int kUnlockLevelDefault = 1;

int unlockedLevel() { return eng::prefs().getInt(PrefKeys::UnlockLevel, kUnlockLevelDefault); }

bool chinese() { return LocalizationManager::GetInstance().language == LocalizationManager::chinese; }
}  // namespace

void LevelSelectBtn::start() {
    if (!lockImg)
        if (eng::Transform* t = transform().find("Lock")) lockImg = &t->gameObject();
    if (!buttonNum)
        if (eng::Transform* t = transform().find("Num")) buttonNum = t->gameObject().getComponent<eng::Text>();
    if (buttonNum) buttonNum->text = std::to_string(levelName);
    else eng::log().error("LevelSelectBtn on \"" + gameObject().path() + "\": no number text (child \"Num\")");
    if (levelName == 1) {
        eng::setActive(lockImg.get(), false);
        // A stored 0 would keep level 1 shut, as 0 >= 1 fails. The key test leaves a missing entry
        // alone, since its default of 1 already opens the level.
        if (eng::prefs().hasKey(PrefKeys::UnlockLevel) && eng::prefs().getInt(PrefKeys::UnlockLevel, 0) == 0)
            eng::prefs().setInt(PrefKeys::UnlockLevel, 1);
    }
    if (auto* own = gameObject().getComponent<eng::Button>()) {
        eng::Ref<LevelSelectBtn> self(this);
        own->onClick.addListener([self] {
            if (LevelSelectBtn* b = self.get()) b->LoadSelectScene();
        });
    } else {
        eng::log().error("LevelSelectBtn on \"" + gameObject().path() + "\": no button to press");
    }
}

void LevelSelectBtn::fixedUpdate() {
    if (!lockImg) return;
    const bool open = unlockedLevel() >= levelName;
    // Equal values mean the picture is wrong: an open level with its lock shown, or a shut one
    // without. Only then is the object touched.
    if (open == lockImg->activeSelf()) lockImg->setActive(!open);
}

void LevelSelectBtn::LoadSelectScene() {
    const int u = unlockedLevel();
    if (u >= levelName) {
        eng::scenes().loadScene(std::to_string(levelName));
        eng::prefs().setInt(PrefKeys::Current_Level, levelName);
        return;
    }
    if (!Constant::instance) {
        eng::log().error("LevelSelectBtn: no host bridge to ask for a video or show a tip");
        return;
    }
    if (!RewardController::Instance) {
        eng::log().error("LevelSelectBtn: no RewardController to say whether rewarded offers are on");
        return;
    }
    if (!RewardController::Instance->isReward) {
        Constant::instance->showTip(chinese() ? "关卡还未解锁" : "Levels have not been unlocked");
        return;
    }
    // With 3 as the highest open level, 4 goes on to the video and 5 stops here.
    if (levelName != u + 1) {
        Constant::instance->showTip(chinese() ? "请先解锁之前的关卡" : "Please unlock the previous level first");
        return;
    }
    // Copied so that the grant needs no live button.
    const int level = levelName;
    Constant::instance->openVideo([level] {
        eng::log().info("解锁新关卡");
        eng::prefs().setInt(PrefKeys::UnlockLevel, level);
    });
}
