/*
 * Shows a reward panel by name and turns its button presses into host calls. Startup hides the
 * backdrop and the panels; opening starts a sequence for the matching panel, which raises the
 * backdrop and scales the panel in. Both reward buttons first close the panel just as the close
 * button does, then request a video whose callback fires one of the panel's events. The
 * controller's animation switch is read once, as the sequence begins.
 */
#include "rewards/RewardCanvas.h"

#include "engine/core/Engine.h"
#include "rewards/RewardController.h"
#include "rewards/RewardPanel.h"
#include "shared/Constant.h"

namespace {
constexpr const char* kNotFoundToInit = "未找到指定对象，无法初始化";
constexpr const char* kNotFoundTryAgain = "未找到指定对象，请添加后再试";

void scale(eng::GameObject& o, float s) { o.transform().setLocalScale({s, s, 1}); }
}  // namespace

void RewardCanvas::start() { OnRewardPanelInit(); }

void RewardCanvas::OnRewardPanelInit() {
    if (eng::Transform* child = transform().find("RewardPanel")) {
        rewardPanel = &child->gameObject();
        rewardPanel->setActive(false);
    } else {
        eng::log().error(kNotFoundToInit);
    }
    if (rewardPanels.empty()) {
        eng::log().error(kNotFoundToInit);
        return;
    }
    for (const auto& p : rewardPanels) eng::setActive(p.get(), false);
}

void RewardCanvas::ShowThisRewardPanel(const std::string& name) {
    if (rewardPanels.empty()) {
        eng::log().error(kNotFoundTryAgain);
        return;
    }
    for (const auto& p : rewardPanels) {
        if (!p) continue;
        // A name that matches nothing still hides the panels, but leaves the backdrop as it was.
        if (p->name() == name) startSequence(ShowThisPanelAni(p));
        else p->setActive(false);
    }
}

eng::Sequence RewardCanvas::ShowThisPanelAni(eng::Ref<eng::GameObject> panel) {
    eng::setActive(rewardPanel.get(), true);
    const RewardController* controller = RewardController::Instance.get();
    if (!controller) eng::log().error("RewardCanvas: no RewardController; the panel opens without its animation");
    if (!controller || !controller->isShowAni) {
        scale(*panel, 1);
        panel->setActive(true);
        co_return;
    }
    float s = kStartScale;
    // Sized before activation, so the panel is not seen at the scale a previous opening left.
    scale(*panel, s);
    panel->setActive(true);
    // Single precision, as the sizes are kept: 15 steps up to 1.225, 5 down to about 0.975.
    while (s < 1.2f) {
        co_await eng::waitReal(kStepSeconds);
        // The panel can be destroyed during a wait, so the reference is tested again after each
        // one.
        if (!panel) co_return;
        scale(*panel, s += kGrowStep);
    }
    while (s > 1.0f) {
        co_await eng::waitReal(kStepSeconds);
        if (!panel) co_return;
        scale(*panel, s -= kShrinkStep);
    }
}

void RewardCanvas::OnCloseBtnClick(RewardPanel& panel) {
    panel.gameObject().setActive(false);
    eng::setActive(rewardPanel.get(), false);
    if (!Constant::instance) {
        eng::log().error("RewardCanvas: no host bridge to tell that the panel closed");
        return;
    }
    // The state goes out only for panels that ask for it; the native icon is closed either way.
    if (panel.isChangeState) Constant::instance->changeState(panel.panelState);
    Constant::instance->closeNativeIcon();
}

void RewardCanvas::OnGetRewardBtnClick(RewardPanel& panel) { requestReward(panel, false); }

void RewardCanvas::OnDoubleRewardBtnClick(RewardPanel& panel) { requestReward(panel, true); }

void RewardCanvas::requestReward(RewardPanel& panel, bool doubled) {
    OnCloseBtnClick(panel);
    // Closing has already logged the missing bridge.
    if (!Constant::instance) return;
    // The video may end after the panel is gone (a scene change); its state is taken now.
    const int state = panel.panelState;
    eng::Ref<RewardPanel> granter(&panel);
    Constant::instance->openVideo([state, granter, doubled] {
        eng::log().info(doubled ? "领取双倍奖励" : "领取奖励");
        if (state == 1) eng::log().info("111");
        else if (state == 2) eng::log().info("222");
        // A panel destroyed during the video gets no event, though the log lines are still
        // written.
        if (RewardPanel* p = granter.get()) (doubled ? p->onDoubleReward : p->onReward).invoke();
    });
}
