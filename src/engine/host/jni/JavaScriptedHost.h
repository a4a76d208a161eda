#pragma once
// The Java scripted host activity (trailblade.host.ScriptedActivity) seen from C++: the game's
// calls reach it through a JniHost, exactly as they would reach a device's activity; the
// test's controls (answers, failures, the record of calls, messages) act on this one activity
// object, whichever activity is current.

#include <jni.h>

#include <memory>

#include "engine/host/ScriptableHost.h"
#include "engine/host/jni/JniHost.h"

namespace eng {

class JavaScriptedHost : public ScriptableHost {
public:
    static constexpr const char* kActivityClass = "trailblade/host/ScriptedActivity";

    // Creates a new activity object and makes it the current activity; none, with the reason
    // logged, when the classes are missing.
    static std::unique_ptr<JavaScriptedHost> create(JavaVM* vm, HostLink& link, Log& log);
    ~JavaScriptedHost() override;
    JavaScriptedHost(const JavaScriptedHost&) = delete;
    JavaScriptedHost& operator=(const JavaScriptedHost&) = delete;

    HostValue call(const std::string& method, const std::vector<HostValue>& args, HostResult result) override;

    void answer(const std::string& method, const std::string& value) override;
    void throwOn(const std::string& method) override;
    std::vector<HostCall> recordedCalls() const override;
    void clearCalls() override;
    // From a new Java thread through the player's native; waits until it has been sent.
    // Throws HostError when the game refuses it.
    void sendMessage(HostLink& link, const std::string& object, const std::string& method,
                     const std::optional<std::string>& arg) override;

    // "openVideo" reports success from a new Java thread after `millis`; below 0 never.
    void setRewardDelay(long millis);
    // Off: calls are answered but not recorded (long runs of calls).
    void setRecording(bool on);
    // True once nothing outside Java holds the last string the activity answered or received.
    bool stringsReleased();
    // Makes this activity the one the game calls.
    void makeCurrent();

    JavaVM* vm() const { return vm_; }
    jobject activity() const { return activity_; }

private:
    JavaScriptedHost(JavaVM* vm, std::unique_ptr<JniHost> host, jobject activity);
    // Calls `name` with `signature` on this activity; HostError when Java throws.
    jvalue control(const char* name, const char* signature, const std::vector<jvalue>& args) const;

    JavaVM* vm_;
    std::unique_ptr<JniHost> host_;
    jobject activity_;  // a global reference
};

}  // namespace eng
