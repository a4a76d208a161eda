#pragma once
// The host across the Java Native Interface, as on a device. Every call fetches the current
// activity again from the player class's static `currentActivity()` (nothing is kept between
// calls) and calls the named method on it as an instance method with the Java signature that
// its arguments and result give: bool Z, int I, string java.lang.String, no result V.
//
// The player class's native `sendMessage(String object, String method, String arg)` is bound
// to this host while it lives: any Java thread may call it, and the message joins the
// engine's queue. After the host is gone the native throws IllegalStateException in Java.

#include <jni.h>

#include <memory>

#include "engine/host/Host.h"

namespace eng {

class HostLink;
class Log;

class JniHost : public HostApi {
public:
    // The game's class that the Android player provides, in JNI's slash form.
    static constexpr const char* kPlayerClass = "trailblade/host/GamePlayer";

    // None, with the reason logged, when the player class or its members are missing.
    static std::unique_ptr<JniHost> create(JavaVM* vm, HostLink& link, Log& log,
                                           const char* playerClass = kPlayerClass);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // From any thread; throws HostError for a missing activity or method and for an exception
    // the host throws (the Java exception is cleared).
    HostValue call(const std::string& method, const std::vector<HostValue>& args, HostResult result) override;

private:
    JniHost(JavaVM* vm, HostLink& link, jclass player, jmethodID currentActivity);

    JavaVM* vm_;
    HostLink& link_;
    // A global reference: a thread attached later may not find the game's classes by name.
    jclass player_;
    jmethodID currentActivity_;
};

}  // namespace eng
