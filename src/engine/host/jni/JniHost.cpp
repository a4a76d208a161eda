/*
 * Carries the game's calls to the current Java activity and Java's messages back to the engine.
 * JniHost::create finds the player class, binds the native and pins the class; each call then
 * attaches its thread, opens a local frame, looks the method up by a signature built from the
 * arguments, and converts the answer. Steps that can raise a Java exception are followed by a
 * check that turns it into HostError. Messages take the other way through one process-wide list of
 * hosts, which the constructor and destructor edit under its lock.
 */
#include "engine/host/jni/JniHost.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/host/HostLink.h"
#include "engine/host/jni/JavaText.h"
#include "engine/host/jni/JniScope.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// The activity, its class, the method's arguments and result, with room to spare.
constexpr jint kLocalsPerCall = 16;

// A static native has no object to carry its target: the hosts that receive messages sit here
// while they live, and the newest one receives. The lock lets a Java thread send while the
// main thread drops a host.
struct MessageReceiver {
    std::mutex mutex;
    std::vector<std::pair<const JniHost*, HostLink*>> hosts;
};

MessageReceiver& receiver() {
    static MessageReceiver r;
    return r;
}

// Only marks the exception as pending; C++ runs on, so the native must return soon after for Java
// to see it. If the class is not found, the lookup's own exception is pending instead.
void throwJava(JNIEnv* env, const char* className, const std::string& message) {
    const jclass type = env->FindClass(className);
    if (type) env->ThrowNew(type, message.c_str());
    env->DeleteLocalRef(type);
}

void JNICALL sendMessageFromJava(JNIEnv* env, jclass, jstring object, jstring method, jstring arg) {
    if (!object || !method) {
        throwJava(env, "java/lang/IllegalArgumentException", "a host message needs an object and a method");
        return;
    }
    // No C++ exception may unwind through the Java frames above.
    try {
        const std::string target = jni::fromJava(env, object);
        const std::string name = jni::fromJava(env, method);
        // A null argument stays absent, while an empty Java string arrives as a present "".
        std::optional<std::string> payload;
        if (arg) payload = jni::fromJava(env, arg);
        MessageReceiver& r = receiver();
        // Held until the message is handed over, so a host cannot be removed halfway through. For
        // the same reason HostLink::sendMessage must not create or destroy a JniHost on this
        // thread: that would take the lock twice.
        const std::lock_guard<std::mutex> lock(r.mutex);
        if (r.hosts.empty()) {
            throwJava(env, "java/lang/IllegalStateException",
                      "no game receives host messages now; " + name + " to " + target + " is dropped");
            return;
        }
        r.hosts.back().second->sendMessage(target, name, std::move(payload));
    } catch (const std::exception& e) {
        throwJava(env, "java/lang/RuntimeException", e.what());
    }
}

// Whatever is neither bool nor int counts as a string; an empty value is therefore passed as a
// null String.
char signatureOf(const HostValue& arg) {
    if (std::holds_alternative<bool>(arg)) return 'Z';
    if (std::holds_alternative<int>(arg)) return 'I';
    return 'S';
}

// An int and a string with a Bool result give "(ILjava/lang/String;)Z". Java matches this text
// exactly, so a method that takes a long is not found for an int argument.
std::string javaSignature(const std::vector<HostValue>& args, HostResult result) {
    std::string s = "(";
    for (const HostValue& a : args) {
        const char c = signatureOf(a);
        s += c == 'S' ? std::string("Ljava/lang/String;") : std::string(1, c);
    }
    s += ")";
    switch (result) {
        case HostResult::None: return s + "V";
        case HostResult::Bool: return s + "Z";
        case HostResult::Int: return s + "I";
        case HostResult::String: return s + "Ljava/lang/String;";
    }
    return s + "V";
}

}  // namespace

std::unique_ptr<JniHost> JniHost::create(JavaVM* vm, HostLink& link, Log& log, const char* playerClass) {
    try {
        jni::AttachedThread thread(vm);
        JNIEnv* env = thread.env();
        jni::LocalFrame frame(env, kLocalsPerCall);
        const jclass player = env->FindClass(playerClass);
        jni::throwIfJavaFailed(env, std::string("finding the player class ") + playerClass);
        const jmethodID current = env->GetStaticMethodID(player, "currentActivity", "()Ljava/lang/Object;");
        jni::throwIfJavaFailed(env, std::string(playerClass) + ".currentActivity");
        const JNINativeMethod natives[] = {
            {const_cast<char*>("sendMessage"),
             const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
             reinterpret_cast<void*>(&sendMessageFromJava)},
        };
        env->RegisterNatives(player, natives, 1);
        jni::throwIfJavaFailed(env, std::string("binding ") + playerClass + ".sendMessage");
        // `player` dies with the local frame, so the host needs a global reference. It also keeps
        // the class loaded, which keeps the method ID in `current` valid.
        const auto global = static_cast<jclass>(env->NewGlobalRef(player));
        std::unique_ptr<JniHost> host(new JniHost(vm, link, global, current));
        return host;
    } catch (const HostError& e) {
        log.error(std::string("Java host: ") + e.what());
        return nullptr;
    }
}

JniHost::JniHost(JavaVM* vm, HostLink& link, jclass player, jmethodID currentActivity)
    : vm_(vm), link_(link), player_(player), currentActivity_(currentActivity) {
    MessageReceiver& r = receiver();
    const std::lock_guard<std::mutex> lock(r.mutex);
    // From here on this host receives the messages, ahead of those created earlier.
    r.hosts.emplace_back(this, &link_);
}

JniHost::~JniHost() {
    {
        // Leaves the list before anything else is released. If this was the newest host, the one
        // created before it receives again; the inner block frees the lock before the VM is
        // called.
        MessageReceiver& r = receiver();
        const std::lock_guard<std::mutex> lock(r.mutex);
        std::erase_if(r.hosts, [this](const auto& entry) { return entry.first == this; });
    }
    try {
        jni::AttachedThread thread(vm_);
        // Attaching may throw, and an exception leaving a destructor would end the process, hence
        // the catch.
        thread.env()->DeleteGlobalRef(player_);
    } catch (const HostError&) {
        // The VM refuses the thread: the reference goes with the process.
    }
}

HostValue JniHost::call(const std::string& method, const std::vector<HostValue>& args, HostResult result) {
    // Declared before the frame so that it is destroyed after it: the frame must be popped while
    // the thread is still attached.
    jni::AttachedThread thread(vm_);
    JNIEnv* env = thread.env();
    // One more slot for each argument, as a string argument makes a local reference of its own.
    jni::LocalFrame frame(env, kLocalsPerCall + static_cast<jint>(args.size()));
    const std::string what = "host method " + method;

    const jobject activity = env->CallStaticObjectMethod(player_, currentActivity_);
    jni::throwIfJavaFailed(env, what + " (fetching the current activity)");
    if (!activity) throw HostError(what + " failed: there is no current activity");
    // The lookup uses the object's own class, so the activity that is current now decides which
    // methods exist.
    const jclass type = env->GetObjectClass(activity);
    const std::string signature = javaSignature(args, result);
    const jmethodID id = env->GetMethodID(type, method.c_str(), signature.c_str());
    jni::throwIfJavaFailed(env, what + signature);

    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const bool* b = std::get_if<bool>(&args[i])) values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        else if (const int* n = std::get_if<int>(&args[i])) values[i].i = *n;
        else if (const std::string* s = std::get_if<std::string>(&args[i])) values[i].l = jni::toJava(env, *s);
        else values[i].l = nullptr;
        // Checked for each argument, because creating the next string with an exception pending is
        // not allowed.
        jni::throwIfJavaFailed(env, what + " (its argument " + std::to_string(i + 1) + ")");
    }

    HostValue answer;
    switch (result) {
        case HostResult::None: env->CallVoidMethodA(activity, id, values.data()); break;
        case HostResult::Bool: answer = env->CallBooleanMethodA(activity, id, values.data()) == JNI_TRUE; break;
        case HostResult::Int: answer = static_cast<int>(env->CallIntMethodA(activity, id, values.data())); break;
        case HostResult::String: {
            const auto text = static_cast<jstring>(env->CallObjectMethodA(activity, id, values.data()));
            // Reading the string makes further JNI calls, which must not run with an exception
            // pending. A null answer without an exception reads as "".
            if (!env->ExceptionCheck()) answer = jni::fromJava(env, text);
            break;
        }
    }
    // After a Java exception the returned value means nothing; this throws before it can reach the
    // caller.
    jni::throwIfJavaFailed(env, what);
    return answer;
}

}  // namespace eng
