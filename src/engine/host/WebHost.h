#pragma once
// The host around the game in a web page: a JavaScript object whose methods are the host's
// methods by name, with the Android activity's protocol (the same methods, arguments and
// results, and the host's messages such as "RewardSuccess" back to a named object). Reached
// only from the WebAssembly build; elsewhere there is no page.
//
// A JavaScript host is handed a game object first, if it has an attach(game) method:
// game.sendMessage(object, method, arg) queues a message for `link`, delivered between frames.

#include <memory>

#include "engine/host/ScriptableHost.h"

namespace eng {

class HostLink;
class Log;

// The page's host, Module.trailbladeHost; none when the page gives none (the reason is logged)
// or the game does not run in a page.
std::unique_ptr<HostApi> openPageHost(HostLink& link, Log& log);

// A new scripted host in JavaScript (the page's or Node's TrailbladeScriptedHost), for tests
// and scenarios; none, with the reason logged, outside a JavaScript runtime.
std::unique_ptr<ScriptableHost> startJsScriptedHost(HostLink& link, Log& log);

}  // namespace eng
