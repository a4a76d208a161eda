/*
 * Brings in a panel's close button late. Each enable that finds the button starts a sequence that
 * hides it, waits if told to, then either shows it at full size or grows it, as the controller's
 * two switches say. The button reference is tested again after each wait because the scene may
 * have changed.
 */
#include "rewards/RewardPanel.h"

#include "engine/core/Engine.h"
#include "rewards/RewardController.h"

void RewardPanel::onEnable() {
    if (!closeBtn) {
        if (eng::Transform* child = transform().find("CloseBtn")) closeBtn = &child->gameObject();
    }
    if (!closeBtn) {
        eng::log().error("未找到指定对象，请添加后再试");
        return;
    }
    startSequence(ShowCloseBtnAni());
}

eng::Sequence RewardPanel::ShowCloseBtnAni() {
    closeBtn->setActive(false);
    if (!RewardController::Instance) {
        eng::log().error("RewardPanel: no RewardController; the close button shows at once");
        closeBtn->transform().setLocalScale({1, 1, 1});
        closeBtn->setActive(true);
        co_return;
    }
    if (RewardController::Instance->isDelayShows) co_await eng::waitReal(delayTime);
    // The controller may have gone while the button waited.
    const RewardController* controller = RewardController::Instance.get();
    if (!closeBtn) co_return;
    if (!controller || !controller->isShowAni) {
        if (!controller) eng::log().error("RewardPanel: no RewardController; the close button shows at once");
        closeBtn->transform().setLocalScale({1, 1, 1});
        closeBtn->setActive(true);
        co_return;
    }
    float s = kButtonStartScale;
    closeBtn->transform().setLocalScale({s, s, 1});
    closeBtn->setActive(true);
    // In single precision 0.1 plus nine steps of 0.1 gives just over 1, so the loop ends after
    // nine waits of 0.005 seconds.
    while (s < 1.0f) {
        co_await eng::waitReal(kButtonStepSeconds);
        if (!closeBtn) co_return;
        s += kButtonStep;
        closeBtn->transform().setLocalScale({s, s, 1});
    }
}
