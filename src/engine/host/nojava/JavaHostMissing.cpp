// This build found no JDK: there is no Java side to reach.

#include "engine/host/JavaHost.h"
#include "engine/log/Log.h"

namespace eng {

std::unique_ptr<ScriptableHost> startJavaScriptedHost(HostLink&, Log& log) {
    log.error("Java host: this build has no Java support (no JDK was found when it was configured; "
              "install default-jdk-headless and configure again)");
    return nullptr;
}

}  // namespace eng
