/*
 * Picks the canvas for the chosen orientation, asks the host at start whether offers are on, and
 * routes each state change either to the host or to a panel. When a panel is shown the state is
 * not reported here; the canvas reports the panel's own state on closing, if the panel wants that.
 * Other classes reach the controller through the static slot, filled in awake.
 */
#include "rewards/RewardController.h"

#include "engine/core/Engine.h"
#include "rewards/RewardCanvas.h"
#include "shared/Constant.h"

eng::Ref<RewardController> RewardController::Instance;

namespace {
// The host bridge, or an error line saying what could not be done without it.
Constant* bridgeFor(const char* what) {
    if (!Constant::instance) eng::log().error(std::string("RewardController: no host bridge to ") + what);
    return Constant::instance.get();
}
}  // namespace

void RewardController::awake() {
    Instance = this;
    eng::dontDestroyOnLoad(gameObject());
}

void RewardController::start() {
    OnRewardCanvasInit();
    Constant* bridge = bridgeFor("ask whether rewarded offers are on");
    // Without a bridge, offers count as off.
    isReward = bridge && bridge->getReward();
}

void RewardController::OnRewardCanvasInit() {
    eng::Transform* portrait = transform().find("RewardCanvas_Portrait");
    eng::Transform* landscape = transform().find("RewardCanvas_Landscape");
    // Both canvases must exist, because the one not chosen has to be hidden as well.
    if (!portrait || !landscape) {
        eng::log().error("未找到指定 Canvas ");
        return;
    }
    eng::GameObject& used = (isPortrait ? portrait : landscape)->gameObject();
    eng::GameObject& unused = (isPortrait ? landscape : portrait)->gameObject();
    used.setActive(true);
    unused.setActive(false);
    currentCanvas = used.getComponent<RewardCanvas>();
    if (!currentCanvas) eng::log().error("RewardController: \"" + used.name() + "\" carries no RewardCanvas");
}

void RewardController::ChangeThePanelState(int state, const std::optional<std::string>& rewardPanel) {
    Constant* bridge = bridgeFor("report the state or offer a panel");
    if (!bridge) return;
    // Tested first, so the channel is asked for only when a panel could be shown.
    if (!isReward || !rewardPanel) {
        bridge->changeState(state);
        return;
    }
    if (state == static_cast<int>(HostState::Menu) && bridge->getChannel() == "vivo") {
        bridge->changeState(HostState::Menu);
        return;
    }
    if (!currentCanvas) {
        eng::log().error("RewardController: no reward canvas to show \"" + *rewardPanel + "\" on");
        return;
    }
    currentCanvas->ShowThisRewardPanel(*rewardPanel);
    // Paired with closeNativeIcon in RewardCanvas::OnCloseBtnClick.
    bridge->openNativeIcon();
}
