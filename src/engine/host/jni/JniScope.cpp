/*
 * Scope guards for JNI work and the step from Java exceptions to HostError. An AttachedThread
 * comes first, a LocalFrame on its environment second, and throwIfJavaFailed follows calls that
 * may have thrown.
 */
#include "engine/host/jni/JniScope.h"

#include "engine/host/Host.h"
#include "engine/host/jni/JavaText.h"

namespace eng::jni {

AttachedThread::AttachedThread(JavaVM* vm) : vm_(vm) {
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        return;
    }
    // Only a detached thread is worth attaching; any other state fails at once.
    if (state != JNI_EDETACHED || vm_->AttachCurrentThread(&env, nullptr) != JNI_OK)
        throw HostError("the Java VM does not take this thread");
    env_ = static_cast<JNIEnv*>(env);
    attachedHere_ = true;
}

AttachedThread::~AttachedThread() {
    // A nested scope finds the thread attached and leaves the detaching to the outer one.
    if (attachedHere_) vm_->DetachCurrentThread();
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    if (env_->PushLocalFrame(capacity) != JNI_OK) {
        // The failed push leaves an OutOfMemoryError pending. Throwing from the constructor also
        // means the destructor does not run, so no frame is popped that was never pushed.
        env_->ExceptionClear();
        throw HostError("the Java VM has no room for local references");
    }
}

LocalFrame::~LocalFrame() { env_->PopLocalFrame(nullptr); }

namespace {

// "java.lang.IllegalStateException: why", or just the class when the message is empty.
std::string describe(JNIEnv* env, jthrowable thrown) {
    const jclass throwable = env->FindClass("java/lang/Throwable");
    const jmethodID toString =
        throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (!toString) {
        env->ExceptionClear();
        return "a Java exception";
    }
    const auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    env->DeleteLocalRef(throwable);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "a Java exception whose description failed";
    }
    std::string out = fromJava(env, text);
    env->DeleteLocalRef(text);
    return out;
}

}  // namespace

void throwIfJavaFailed(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return;
    const jthrowable thrown = env->ExceptionOccurred();
    // Cleared before describing, since describe makes JNI calls; `thrown` still holds the
    // exception.
    env->ExceptionClear();
    const std::string description = describe(env, thrown);
    env->DeleteLocalRef(thrown);
    throw HostError(what + " failed: " + description);
}

}  // namespace eng::jni
