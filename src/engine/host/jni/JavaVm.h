#pragma once
// The Java virtual machine of this process, started in-process from the JDK's libjvm. The
// library is loaded when the VM is first asked for, so a run that never talks to Java does
// not need a JDK. A process can run one VM only: it lives to the end of the process, and
// later calls return it whatever class path they name.

#include <jni.h>

#include <string>

namespace eng {

class Log;

namespace jni {

// The class path of the game's own Java classes in this build (the player class and the
// scripted host activity).
const char* builtClassPath();

// The running VM, started with `classPath` if there is none yet; null, with the reason
// logged, when libjvm cannot be loaded or the VM does not start.
JavaVM* javaVm(Log& log, const std::string& classPath = builtClassPath());

}  // namespace jni
}  // namespace eng
