// A native build runs in no page: there is no JavaScript side to reach.

#include "engine/host/WebHost.h"
#include "engine/log/Log.h"

namespace eng {

std::unique_ptr<HostApi> openPageHost(HostLink&, Log&) { return nullptr; }

std::unique_ptr<ScriptableHost> startJsScriptedHost(HostLink&, Log& log) {
    log.error("JavaScript host: only the WebAssembly build has one (scripts/web.sh builds it)");
    return nullptr;
}

}  // namespace eng
