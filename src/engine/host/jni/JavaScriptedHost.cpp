/*
 * Drives a scripted host activity written in Java through JNI. Creation makes the activity, sets
 * it as the player class's current one and keeps a global reference to it. The game's calls then
 * go through the JniHost, while the scripting controls go straight to the activity through one
 * helper that looks a method up by name and signature. Each entry attaches its thread to the VM
 * first, and a Java failure comes out as a HostError.
 */
#include "engine/host/jni/JavaScriptedHost.h"

#include "engine/host/HostLink.h"
#include "engine/host/JavaHost.h"
#include "engine/host/jni/JavaText.h"
#include "engine/host/jni/JavaVm.h"
#include "engine/host/jni/JniScope.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

constexpr jint kLocals = 16;
constexpr char kUnitSeparator = '\x1f';

// The class reference found here is not deleted, so callers open a LocalFrame first. Each JNI step
// is checked before the next, because most JNI functions may not be called while a Java exception
// is pending.
void setCurrentActivity(JNIEnv* env, jobject activity) {
    const jclass player = env->FindClass(JniHost::kPlayerClass);
    jni::throwIfJavaFailed(env, "finding the player class");
    const jmethodID set = env->GetStaticMethodID(player, "setCurrentActivity", "(Ljava/lang/Object;)V");
    jni::throwIfJavaFailed(env, "finding GamePlayer.setCurrentActivity");
    env->CallStaticVoidMethod(player, set, activity);
    jni::throwIfJavaFailed(env, "GamePlayer.setCurrentActivity");
}

}  // namespace

// Returns null when the JniHost cannot be made or a Java step fails; a HostError is logged here
// and does not reach the caller.
std::unique_ptr<JavaScriptedHost> JavaScriptedHost::create(JavaVM* vm, HostLink& link, Log& log) {
    std::unique_ptr<JniHost> host = JniHost::create(vm, link, log);
    if (!host) return nullptr;
    try {
        jni::AttachedThread thread(vm);
        JNIEnv* env = thread.env();
        jni::LocalFrame frame(env, kLocals);
        const jclass type = env->FindClass(kActivityClass);
        jni::throwIfJavaFailed(env, std::string("finding ") + kActivityClass);
        const jmethodID make = env->GetMethodID(type, "<init>", "()V");
        jni::throwIfJavaFailed(env, std::string("finding the constructor of ") + kActivityClass);
        const jobject activity = env->NewObject(type, make);
        jni::throwIfJavaFailed(env, std::string("creating ") + kActivityClass);
        setCurrentActivity(env, activity);
        // The local reference ends with the frame, so the object is given a global one, which its
        // destructor deletes.
        return std::unique_ptr<JavaScriptedHost>(new JavaScriptedHost(vm, std::move(host), env->NewGlobalRef(activity)));
    } catch (const HostError& e) {
        log.error(std::string("Java scripted host: ") + e.what());
        return nullptr;
    }
}

JavaScriptedHost::JavaScriptedHost(JavaVM* vm, std::unique_ptr<JniHost> host, jobject activity)
    : vm_(vm), host_(std::move(host)), activity_(activity) {}

JavaScriptedHost::~JavaScriptedHost() {
    try {
        jni::AttachedThread thread(vm_);
        thread.env()->DeleteGlobalRef(activity_);
    } catch (const HostError&) {
        // The VM refuses the thread: the reference goes with the process.
    }
}

HostValue JavaScriptedHost::call(const std::string& method, const std::vector<HostValue>& args, HostResult result) {
    return host_->call(method, args, result);
}

// Calls one method of the activity; `args` must match the signature in number and kind, since JNI
// does not check them. An object result is a local reference, so the caller needs a LocalFrame
// that outlives its use of the result.
jvalue JavaScriptedHost::control(const char* name, const char* signature, const std::vector<jvalue>& args) const {
    jni::AttachedThread thread(vm_);
    JNIEnv* env = thread.env();
    const jclass type = env->GetObjectClass(activity_);
    const jmethodID id = env->GetMethodID(type, name, signature);
    // Deleted by hand because some callers open no LocalFrame. This is one of the few JNI calls
    // allowed with an exception pending, so it can come before the check.
    env->DeleteLocalRef(type);
    jni::throwIfJavaFailed(env, std::string("the scripted host's ") + name);
    // The signature's last letter is the result's kind.
    const std::string s = signature;
    // Reads the letter after the bracket: "(I)Ljava/lang/String;" gives 'L', which falls to the
    // default and is called as an object. Another primitive result would need its own case.
    const char kind = s[s.find(')') + 1];
    jvalue out{};
    switch (kind) {
        case 'V': env->CallVoidMethodA(activity_, id, args.data()); break;
        case 'Z': out.z = env->CallBooleanMethodA(activity_, id, args.data()); break;
        case 'I': out.i = env->CallIntMethodA(activity_, id, args.data()); break;
        default: out.l = env->CallObjectMethodA(activity_, id, args.data()); break;
    }
    jni::throwIfJavaFailed(env, std::string("the scripted host's ") + name);
    return out;
}

void JavaScriptedHost::answer(const std::string& method, const std::string& value) {
    jni::AttachedThread thread(vm_);
    // The frame keeps both Java strings alive until control returns, then frees them together.
    jni::LocalFrame frame(thread.env(), kLocals);
    jvalue m, v;
    m.l = jni::toJava(thread.env(), method);
    v.l = jni::toJava(thread.env(), value);
    control("answer", "(Ljava/lang/String;Ljava/lang/String;)V", {m, v});
}

void JavaScriptedHost::throwOn(const std::string& method) {
    jni::AttachedThread thread(vm_);
    jni::LocalFrame frame(thread.env(), kLocals);
    jvalue m;
    m.l = jni::toJava(thread.env(), method);
    control("throwOn", "(Ljava/lang/String;)V", {m});
}

std::vector<HostCall> JavaScriptedHost::recordedCalls() const {
    jni::AttachedThread thread(vm_);
    JNIEnv* env = thread.env();
    const jint count = control("callCount", "()I", {}).i;
    std::vector<HostCall> calls;
    calls.reserve(static_cast<std::size_t>(count));
    for (jint i = 0; i < count; ++i) {
        // A frame for each pass frees that call's string, so a long record does not pile up local
        // references.
        jni::LocalFrame frame(env, kLocals);
        jvalue index;
        index.i = i;
        const std::string text = jni::fromJava(env, static_cast<jstring>(control("callText", "(I)Ljava/lang/String;", {index}).l));
        std::vector<std::string> parts;
        // Splits at each separator and keeps empty parts: a method name, a separator and nothing
        // more gives one empty argument, while a name alone gives none. Even empty text yields one
        // part, so front() below is valid.
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find(kUnitSeparator, start);
            parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        HostCall call{parts.front(), std::vector<std::string>(parts.begin() + 1, parts.end())};
        calls.push_back(std::move(call));
    }
    return calls;
}

void JavaScriptedHost::clearCalls() { control("clearCalls", "()V", {}); }

// The link passed in is ignored: the message goes out through the Java activity, and the JniHost
// received its link at creation. A non-empty text in return is the reason for a refusal and is
// thrown as a HostError.
void JavaScriptedHost::sendMessage(HostLink&, const std::string& object, const std::string& method,
                                   const std::optional<std::string>& arg) {
    jni::AttachedThread thread(vm_);
    JNIEnv* env = thread.env();
    jni::LocalFrame frame(env, kLocals);
    jvalue o, m, a;
    o.l = jni::toJava(env, object);
    m.l = jni::toJava(env, method);
    // No argument becomes a Java null, which stays distinct from an empty string.
    a.l = arg ? jni::toJava(env, *arg) : nullptr;
    const auto failure = static_cast<jstring>(
        control("sendFromOwnThread", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {o, m, a}).l);
    const std::string why = jni::fromJava(env, failure);
    if (!why.empty()) throw HostError("the host's message " + method + " to " + object + " was refused: " + why);
}

void JavaScriptedHost::setRewardDelay(long millis) {
    jvalue v;
    // The union member set must match the signature's letter, here j for J, as the VM reads the
    // value by that letter.
    v.j = millis;
    control("setRewardDelay", "(J)V", {v});
}

void JavaScriptedHost::setRecording(bool on) {
    jvalue v;
    v.z = on ? JNI_TRUE : JNI_FALSE;
    control("setRecording", "(Z)V", {v});
}

bool JavaScriptedHost::stringsReleased() { return control("stringsReleased", "()Z", {}).z == JNI_TRUE; }

// The current activity is one static setting, so creating another scripted host replaces it; this
// puts this one back.
void JavaScriptedHost::makeCurrent() {
    jni::AttachedThread thread(vm_);
    jni::LocalFrame frame(thread.env(), kLocals);
    setCurrentActivity(thread.env(), activity_);
}

std::unique_ptr<ScriptableHost> startJavaScriptedHost(HostLink& link, Log& log) {
    JavaVM* vm = jni::javaVm(log);
    if (!vm) return nullptr;
    return JavaScriptedHost::create(vm, link, log);
}

}  // namespace eng
