// The host bridge across a real JNI boundary: a Java VM in this process, the game's player
// class and the scripted Java host activity, driven through the bridge's operations.

#include <gtest/gtest.h>
#include <jni.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator replaces malloc's, and keeps its own count.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/jni/JavaScriptedHost.h"
#include "engine/host/jni/JavaVm.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "shared/BridgeSettings.h"
#include "shared/Constant.h"
#include "support/EngineFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Heap bytes in use by the process (the VM's native allocations included).
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Counts the bytes in allocated blocks, so memory that was freed but kept by malloc does not
    // look like growth.
    return mallinfo2().uordblks;
#endif
}

// Receives messages that the Java side sends to an object of its choice.
class Till : public eng::Behaviour {
public:
    // The payload goes into the record, so that "50 金币" shows up as "grant 50 金币" and a lost or
    // garbled text fails the comparison.
    void grant(std::string amount) { received.push_back("grant " + amount); }
    void ping() { received.push_back("ping"); }
    Strings received;
};

// SetUp calls this for every test, but the initializer of the static runs once per process, so the
// type is added to the registry a single time. The names given to op are the ones messages use.
void registerTill() {
    static const bool done = [] {
        eng::types().add<Till>("JniTill").op("grant", &Till::grant).op("ping", &Till::ping);
        return true;
    }();
    (void)done;
}

// Each test gets a new engine with a new Java activity behind its host link, while the calls and
// messages cross into the VM for real. The engine owns the host; `host` only observes it.
class JniBridge : public EngineFixture {
protected:
    void SetUp() override {
        registerTill();
        vm = eng::jni::javaVm(engine->log());
        ASSERT_NE(vm, nullptr) << (engine->log().lines().empty() ? "" : engine->log().lines().back().text);
        startHost();
    }

    // A new device engine, the bridge's test mode off, whose host is a new scripted Java
    // activity, the current one.
    void startHost() {
        // Replaces the engine, so references into the old one, such as a Constant from bridge() or
        // an earlier `host`, must not be used afterwards.
        freshEngine({.testMode = false});
        engine->app().setPlatform(eng::Platform::Android);
        auto created = eng::JavaScriptedHost::create(vm, engine->host(), engine->log());
        ASSERT_NE(created, nullptr) << engine->log().lines().back().text;
        // The raw pointer is taken before ownership moves to the engine's host link. It is valid
        // until that engine is replaced.
        host = created.get();
        engine->host().setApi(std::move(created));
    }

    // The bridge alone in its scene, so that the start-up flow keeps it.
    Constant& bridge() {
        engine->scenes().add("BridgeOnly", [] { eng::createObject("Constant").addComponent<Constant>(); });
        bootGame("BridgeOnly");
        frames(1);
        // Starting the game may already have called the host and written to the log. Clearing both
        // lets a test count from zero.
        host->clearCalls();
        engine->log().clearLines();
        return *Constant::instance;
    }

    // A JNIEnv belongs to one thread, so it is asked for anew at each use and never stored. It is
    // null on a thread that is not attached to the VM.
    JNIEnv* env() const {
        void* e = nullptr;
        vm->GetEnv(&e, JNI_VERSION_1_6);
        return static_cast<JNIEnv*>(e);
    }

    // Frames until `done` holds, for at most ten seconds of real time.
    void framesUntil(const std::function<bool()>& done) {
        // Real time is the limit because the Java threads run by it and game time may be frozen.
        // On a timeout this just returns, so the caller has to check afterwards what it waited
        // for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            // Gives the Java thread room to run between frames instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    JavaVM* vm = nullptr;
    eng::JavaScriptedHost* host = nullptr;
};

TEST_F(JniBridge, EveryOperationCallsItsJavaMethodWithItsJavaTypesAndCachesTheAnswer) {
    Constant& c = bridge();
    // Answers are given as text whatever the Java method returns; the bridge's own types are
    // tested by the rows below.
    host->answer("getStatus", "3");
    host->answer("getAdProj", "false");
    host->answer("getReward", "false");
    host->answer("getChannel", "oppo 🚙");  // beyond the Basic Multilingual Plane
    host->answer("getRuanZhu", "某某公司");
    host->answer("getAge", "12");
    host->answer("getPlan", "2");
    // One call through the bridge: `result` is what the caller gets back as text, `method` and
    // `args` are what the Java side must have recorded.
    struct Row {
        std::function<std::string(Constant&)> run;
        std::string result;
        std::string method;
        Strings args;
    };
    // Wraps an operation that returns nothing so that it yields an empty text and fits the same
    // row type as the getters.
    const auto none = [](std::function<void(Constant&)> f) {
        return [f](Constant& c) {
            f(c);
            return std::string();
        };
    };
    const Row rows[] = {
        {[](Constant& c) { return std::to_string(c.getStatus()); }, "3", "getStatus", {}},
        {[](Constant& c) { return std::string(c.getAdProj() ? "true" : "false"); }, "false", "getAdProj", {}},
        {[](Constant& c) { return std::string(c.getReward() ? "true" : "false"); }, "false", "getReward", {}},
        {[](Constant& c) { return c.getChannel(); }, "oppo 🚙", "getChannel", {}},
        {[](Constant& c) { return c.getRuanZhu(); }, "某某公司", "getRuanZhu", {}},
        {[](Constant& c) { return std::to_string(c.getAge()); }, "12", "getAge", {}},
        {[](Constant& c) { return std::to_string(c.getPlan()); }, "2", "getPlan", {}},
        {none([](Constant& c) { c.exit(); }), "", "exit", {}},
        {none([](Constant& c) { c.moreGame(); }), "", "moreGame", {}},
        {none([](Constant& c) { c.clickYS(); }), "", "clickYS", {}},
        {none([](Constant& c) { c.clickKF(); }), "", "openDialog", {"客服邮箱", bridgeSettings().serviceEmail}},
        {none([](Constant& c) { c.showTip("速度提升 🚀"); }), "", "showTip", {"速度提升 🚀"}},
        {none([](Constant& c) { c.wuchu(); }), "", "wuchu", {}},
        {none([](Constant& c) { c.changeState(5); }), "", "changeState", {"5"}},
        {none([](Constant& c) { c.openVideo(nullptr); }), "", "openVideo", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        // Cleared for every row, so that the count of one below shows that an operation makes a
        // single Java call.
        host->clearCalls();
        EXPECT_EQ(r.run(c), r.result);
        const std::vector<eng::HostCall> calls = host->recordedCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, r.method);
        EXPECT_EQ(calls[0].args, r.args);
        // JNI allows hardly any calls while an exception is pending, so one left behind here would
        // break whatever comes next.
        EXPECT_FALSE(env()->ExceptionCheck());
    }
    // The getters also keep their answers in these fields, which can be read later without asking
    // the host again.
    EXPECT_EQ(c.nStatus, 3);
    EXPECT_FALSE(c.bAdProj);
    EXPECT_FALSE(c.bReward);
    EXPECT_EQ(c.sChannel, "oppo 🚙");
    EXPECT_EQ(c.nAge, 12);
    EXPECT_EQ(c.nPlan, 2);
    EXPECT_FALSE(engine->app().quitRequested());  // the host's exit is the host's
}

TEST_F(JniBridge, TheCurrentActivityIsFetchedAgainForEveryCall) {
    Constant& c = bridge();
    eng::JavaScriptedHost& first = *host;
    first.answer("getChannel", "oppo");
    // The engine's link still holds the first host; creating another only changes which activity
    // is current. A bridge that had kept the activity from an earlier call would go on reaching
    // the first one.
    auto second = eng::JavaScriptedHost::create(vm, engine->host(), engine->log());  // now current
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(c.getRuanZhu(), "");  // a null String from the host reads as empty
    second->answer("getChannel", "vivo");

    EXPECT_EQ(c.getChannel(), "vivo");
    first.makeCurrent();
    EXPECT_EQ(c.getChannel(), "oppo");
    // The first activity got only the getChannel after it was made current again; the second got
    // getRuanZhu and getChannel.
    EXPECT_EQ(first.recordedCalls().size(), 1u);
    EXPECT_EQ(second->recordedCalls().size(), 2u);

    // No activity at all: the call fails, the cache keeps the last answer.
    const jclass player = env()->FindClass(eng::JniHost::kPlayerClass);
    // Clears the activity through the player class's own static setter, so the next call finds
    // null where it looks up the current one.
    env()->CallStaticVoidMethod(player, env()->GetStaticMethodID(player, "setCurrentActivity", "(Ljava/lang/Object;)V"),
                                nullptr);
    // This code was not called from Java, so no return to the VM frees its local references for
    // it.
    env()->DeleteLocalRef(player);
    try {
        c.getChannel();
        ADD_FAILURE() << "getChannel without an activity returned";
    } catch (const eng::HostError& e) {
        EXPECT_STREQ(e.what(), "host method getChannel failed: there is no current activity");
    }
    // The failed call threw before changing the cache, so the answer from the first activity
    // remains.
    EXPECT_EQ(c.sChannel, "oppo");
}

TEST_F(JniBridge, AVideoIsGrantedWhenJavaReportsItFromItsOwnThreadAlsoWhileFrozen) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // The second round needs its own engine and host, so that no call or message of the first
        // reaches it; the bridge is fetched again for the same reason.
        startHost();
        Constant& c = bridge();
        engine->time().setTimeScale(scale);
        const double gameTime = engine->time().time();
        host->setRewardDelay(20);
        int granted = 0;
        // A default id stands for no thread, so the comparison below cannot pass unless the
        // callback has run.
        std::thread::id grantedOn;
        c.openVideo([&] {
            ++granted;
            grantedOn = std::this_thread::get_id();
        });
        EXPECT_EQ(granted, 0);  // not before the host has reported it
        // The report comes from a Java thread and is handed over while frames run, so the loop
        // must keep the game going even at time scale 0.
        framesUntil([&] { return granted > 0; });
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(grantedOn, std::this_thread::get_id());  // on the game's thread, between frames
        EXPECT_TRUE(logged("RewardSuccess"));
        EXPECT_EQ(engine->time().timeScale(), scale);
        if (scale == 0.0f) {
            // Frames ran but game time stood still, which shows that the grant does not depend on
            // game time passing.
            EXPECT_EQ(engine->time().time(), gameTime);
        }
    }
}

TEST_F(JniBridge, JavaSendsAnyMessageToAnyObjectFromItsOwnThread) {
    Till& till = eng::createObject("Shop").addComponent<Till>();
    struct Row {
        std::string object, method;
        // Keeps a null payload apart from an empty one; ping must accept both.
        std::optional<std::string> arg;
        Strings received;
        std::string warning;
    };
    const Row rows[] = {
        {"Shop", "grant", "50 金币", {"grant 50 金币"}, ""},
        {"Shop", "ping", std::nullopt, {"ping"}, ""},
        {"Shop", "ping", "", {"ping"}, ""},          // a payload for an operation that takes none
        {"Shop", "ping", "watched", {"ping"}, ""},
        {"Nobody", "ping", std::nullopt, {}, "no such active object"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.object + "." + r.method);
        // All rows share one till, so what the row before delivered has to go first.
        till.received.clear();
        engine->log().clearLines();
        host->sendMessage(engine->host(), r.object, r.method, r.arg);
        EXPECT_TRUE(till.received.empty());  // queued, not run on the Java thread
        frames(1);
        EXPECT_EQ(till.received, r.received);
        // An unknown object costs the message and leaves a warning in the log, with nothing
        // thrown. An empty text means that the row expects no particular warning.
        if (!r.warning.empty()) {
            EXPECT_TRUE(logged(r.warning));
        }
    }
}

TEST_F(JniBridge, AGameTakenDownWhileJavaSendsRefusesTheNextMessageInJava) {
    eng::createObject("Shop").addComponent<Till>();
    // The test uses the activity after the engine and its host are gone, so it holds a global
    // reference of its own.
    const jobject activity = env()->NewGlobalRef(host->activity());
    const jclass type = env()->GetObjectClass(activity);
    const jstring object = env()->NewStringUTF("Shop");
    const jstring method = env()->NewStringUTF("ping");
    // Returns while the Java thread goes on sending, which lets the test take the game down in the
    // middle of it.
    env()->CallVoidMethod(activity,
                          env()->GetMethodID(type, "sendUntilRefused", "(Ljava/lang/String;Ljava/lang/String;)V"),
                          object, method);
    // A first message received proves that the thread is really sending before the engine is
    // replaced.
    framesUntil([&] { return !engine->world().find("Shop")->getComponent<Till>()->received.empty(); });
    freshEngine();  // the host and its queue go while the Java thread keeps sending
    // Waits in Java for the sending thread to be refused and brings back the failure as text.
    const auto failure = static_cast<jstring>(
        env()->CallObjectMethod(activity, env()->GetMethodID(type, "awaitRefusal", "()Ljava/lang/String;")));
    // Has to come before the text is read: after an exception `failure` would hold no usable
    // string, and further JNI calls would not be allowed.
    ASSERT_FALSE(env()->ExceptionCheck());
    const char* text = env()->GetStringUTFChars(failure, nullptr);
    EXPECT_NE(std::string(text).find("IllegalStateException: no game receives host messages now"), std::string::npos)
        << text;
    // Released only now because the message of the check above still prints `text`; the string's
    // own reference goes after it.
    env()->ReleaseStringUTFChars(failure, text);
    for (jobject ref : {static_cast<jobject>(type), static_cast<jobject>(object), static_cast<jobject>(method),
                        static_cast<jobject>(failure)})
        env()->DeleteLocalRef(ref);
    env()->DeleteGlobalRef(activity);
}

TEST_F(JniBridge, AFailingJavaMethodReachesTheCallerWithNoExceptionLeftPending) {
    Constant& c = bridge();
    // Gives the call after each failure a known answer, so that it can prove the bridge still
    // works.
    host->answer("getStatus", "4");
    host->throwOn("getChannel");
    struct Row {
        const char* name;
        std::function<void()> run;
        std::string message;  // how the failure starts; the VM words the rest
    };
    // Used directly for the rows where the Java method or its signature does not exist, which the
    // bridge's typed operations cannot ask for.
    eng::HostLink& link = engine->host();
    // The return type is part of a JNI signature, so asking for getAge as a String looks up
    // "()Ljava/lang/String;" and misses the method that returns an int, just as an unknown name
    // does.
    const Row rows[] = {
        {"a host that throws", [&] { c.getChannel(); },
         "host method getChannel failed: java.lang.IllegalStateException: the host's getChannel failed on purpose"},
        {"a method the host lacks", [&] { link.call("getCoins", {}, eng::HostResult::Int); },
         "host method getCoins()I failed: java.lang.NoSuchMethodError"},
        {"a method of another signature", [&] { link.call("getAge", {}, eng::HostResult::String); },
         "host method getAge()Ljava/lang/String; failed: java.lang.NoSuchMethodError"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        try {
            r.run();
            ADD_FAILURE() << "no failure reached the caller";
        } catch (const eng::HostError& e) {
            // Compares only as many characters as the row gives, because the end of the text
            // differs between VMs.
            EXPECT_EQ(std::string(e.what()).substr(0, r.message.size()), r.message) << e.what();
        }
        EXPECT_FALSE(env()->ExceptionCheck());
        EXPECT_EQ(c.getStatus(), 4);  // the next call goes through
    }
    EXPECT_EQ(c.sChannel, "xiaomi");
}

TEST_F(JniBridge, AThreadThatCallsInIsAttachedForTheCallOnly) {
    host->answer("getAge", "12");
    int age = 0;
    // Starts as JNI_OK, so that the final check passes only if GetEnv really reported the thread
    // as detached.
    jint afterwards = JNI_OK;
    // A plain C++ thread is unknown to the VM, so the link must attach it to make the call and
    // detach it again before returning.
    std::thread caller([&] {
        age = std::get<int>(engine->host().call("getAge", {}, eng::HostResult::Int));
        void* e = nullptr;
        afterwards = vm->GetEnv(&e, JNI_VERSION_1_6);
    });
    // Joining first makes the values written by the thread visible here without a lock.
    caller.join();
    EXPECT_EQ(age, 12);
    EXPECT_EQ(afterwards, JNI_EDETACHED);
}

TEST_F(JniBridge, AHundredThousandCallsHoldNoJavaReferencesAndNoMemory) {
    host->answer("getChannel", "oppo");
    host->answer("getAge", "12");
    // The list of recorded calls would grow with every call and look like a leak.
    host->setRecording(false);
    eng::HostLink& link = engine->host();
    const auto calls = [&](int n) {
        // Each round makes four calls, so 100000 calls are 25000 rounds. They cover strings in
        // both directions, an int argument and an int result.
        for (int i = 0; i < n; i += 4) {
            link.call("getChannel", {}, eng::HostResult::String);
            link.call("showTip", {std::string("速度提升")}, eng::HostResult::None);
            link.call("changeState", {3}, eng::HostResult::None);
            link.call("getAge", {}, eng::HostResult::Int);
        }
    };
    calls(100000);  // the VM compiles the paths it runs often and keeps what it built
    const std::size_t before = heapInUse();
    calls(100000);
    const std::size_t after = heapInUse();
    // The margin is 524288 bytes, about five per call. A leak of only 24 bytes per round would add
    // 600000 and fail.
    EXPECT_LT(after, before + 512 * 1024) << "from " << before << " to " << after << " bytes";
    EXPECT_TRUE(host->stringsReleased());
    EXPECT_FALSE(env()->ExceptionCheck());
}

}  // namespace
