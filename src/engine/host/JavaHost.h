#pragma once
// The scripted host activity of the Java side, reached across the Java Native Interface: the
// game's calls and the host's messages go through a Java virtual machine started in this
// process, exactly as they would reach an Android activity.

#include <memory>

#include "engine/host/ScriptableHost.h"

namespace eng {

class HostLink;
class Log;

// Starts the process's Java VM if it is not running yet, creates a scripted host activity in
// it and makes that the current activity; messages it sends go to `link`. Returns none, with
// the reason logged, when this build or this machine has no Java.
std::unique_ptr<ScriptableHost> startJavaScriptedHost(HostLink& link, Log& log);

}  // namespace eng
