#pragma once
// How the games reach the host bridge. A scene that lacks the bridge is mis-built: the call is
// logged as an error and the game goes on, rather than stopping on a missing object. A host
// call that throws is logged once as an exception and the step that made it goes on, so that a
// failing host never leaves a panel unshown or a flag unset.

#include <functional>
#include <string>

#include "shared/Constant.h"

// Runs `call`, a call into the host; an exception from it is logged once, naming `what`, and
// goes no further.
void guardedHostCall(const std::string& what, const std::function<void()>& call);

// Constant::instance->changeState(state). The number form is for the scene bindings, which
// pass any number.
void reportState(int state);
inline void reportState(HostState state) { reportState(static_cast<int>(state)); }
// Constant::instance->openVideo(onWatched): onWatched runs only for a watched video.
void requestRewardedVideo(std::function<void()> onWatched);
