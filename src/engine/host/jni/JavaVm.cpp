/*
 * Starts the process's one Java VM on first request and hands the same pointer to later callers.
 * javaVm takes the slot's lock and calls start only while the slot is empty; start loads the
 * library, finds its entry point by name and passes the options.
 */
#include "engine/host/jni/JavaVm.h"

#include <dlfcn.h>

#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace eng::jni {

namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

struct VmSlot {
    std::mutex mutex;
    JavaVM* vm = nullptr;
};

VmSlot& slot() {
    static VmSlot s;
    return s;
}

JavaVM* start(Log& log, const std::string& classPath) {
    void* library = dlopen(TRAILBLADE_JVM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        log.error(std::string("Java: cannot load ") + TRAILBLADE_JVM_LIBRARY + ": " + (why ? why : "unknown error"));
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) {
        log.error(std::string("Java: ") + TRAILBLADE_JVM_LIBRARY + " has no JNI_CreateJavaVM");
        return nullptr;
    }
    // The option below points into this string, so it must live until the VM has been created.
    std::string classPathOption = "-Djava.class.path=" + classPath;
    std::vector<JavaVMOption> options = {
        {classPathOption.data(), nullptr},
        // The game keeps its own signals (Ctrl-C, SIGTERM); the VM still handles the faults
        // it raises on purpose.
        {const_cast<char*>("-Xrs"), nullptr},
        // A host activity's few objects need neither a large heap nor a parallel collector.
        {const_cast<char*>("-Xmx128m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    // Success also leaves the calling thread attached, as the VM's main thread.
    const jint result = create(&vm, &env, &args);
    if (result != JNI_OK) {
        log.error("Java: the VM did not start (JNI_CreateJavaVM returned " + std::to_string(result) + ")");
        return nullptr;
    }
    log.info("Java: VM started with class path " + classPath);
    return vm;
}

}  // namespace

const char* builtClassPath() { return TRAILBLADE_JAVA_CLASS_PATH; }

JavaVM* javaVm(Log& log, const std::string& classPath) {
    VmSlot& s = slot();
    // Held through the whole start, so two first callers cannot both create a VM. After a failed
    // start the slot stays null and the next call tries again.
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.vm) s.vm = start(log, classPath);
    return s.vm;
}

}  // namespace eng::jni
