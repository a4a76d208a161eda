#pragma once
// What every call across the Java boundary needs: the calling thread attached to the VM, its
// local references released when the call is over, and a pending Java exception turned into a
// C++ one with the Java side cleared.

#include <jni.h>

#include <string>

namespace eng::jni {

// The JNI environment of the calling thread. A thread that is not attached yet is attached
// for the scope and detached again at its end; a thread the VM already knows stays as it is.
class AttachedThread {
public:
    // Throws HostError when the VM refuses the thread.
    explicit AttachedThread(JavaVM* vm);
    ~AttachedThread();
    AttachedThread(const AttachedThread&) = delete;
    AttachedThread& operator=(const AttachedThread&) = delete;

    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
};

// Every local reference made inside the scope is released at its end, so that any number of
// calls from a long-lived native thread leaves the local reference table as it was.
class LocalFrame {
public:
    // Throws HostError when the VM cannot make room for `capacity` references.
    LocalFrame(JNIEnv* env, jint capacity);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

// When a Java exception is pending: clears it and throws HostError("`what` failed: " followed
// by the exception's class and message).
void throwIfJavaFailed(JNIEnv* env, const std::string& what);

}  // namespace eng::jni
