#pragma once
// How the mini-game reaches the host bridge. A scene without the bridge is mis-built: the call
// is logged as an error and the game goes on.

#include <functional>

namespace R57 {

// Constant::instance->changeState(state).
void reportState(int state);
// Constant::instance->openVideo(onWatched): onWatched runs only for a watched video.
void requestRewardedVideo(std::function<void()> onWatched);

}  // namespace R57
