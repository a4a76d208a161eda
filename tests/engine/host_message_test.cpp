// Messages from the host application to named objects: queued, then delivered at step 1.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Probe.h"
#include "engine/host/HostLink.h"
#include "engine/reflect/Reflect.h"

namespace {

// Checks how messages sent through the host link reach a component's registered operations by
// object name. Receiver supplies two operations with visible effects: grant writes to the journal
// and ping counts. The fixture registers them before a test creates a receiver; the tests then
// send, run frames and inspect the journal, the counter or the log.
class Receiver : public Probe {
public:
    using Probe::Probe;
    void grant(std::string amount) { note("grant " + amount); }
    void ping() { ++pings; }
    int pings = 0;
};

// The fixture's constructor runs for every test, so the static's initializer keeps the
// registration to once per process.
void registerReceiver() {
    static const bool done = [] {
        eng::types().add<Receiver>("HostMessageReceiver").op("grant", &Receiver::grant).op("ping", &Receiver::ping);
        return true;
    }();
    (void)done;
}

}  // namespace

using Lines = std::vector<std::string>;

class HostMessages : public ProbeFixture {
protected:
    HostMessages() { registerReceiver(); }

    Receiver& receiver(const std::string& name) {
        return eng::createObject(name).addComponent<Receiver>(journal, name);
    }
    eng::HostLink& host() { return engine->host(); }
};

TEST_F(HostMessages, AreDeliveredInOrderAtTheNextFramesFirstStepEvenWhenPaused) {
    // At scale 0 no fixed steps accrue, so the second frame below shows an update but no
    // fixedUpdate.
    engine->time().setTimeScale(0);
    receiver("Shop");
    journal.take();
    host().sendMessage("Shop", "grant", "50");
    host().sendMessage("Shop", "grant", "70");
    EXPECT_TRUE(journal.take().empty());
    frames(1);
    // Both grants precede Shop.start: a message can reach a behaviour that has not started yet.
    EXPECT_EQ(journal.take(), (Lines{"Shop.grant 50", "Shop.grant 70", "Shop.start", "Shop.update"}));
    frames(1);
    EXPECT_EQ(journal.take(), (Lines{"Shop.update"}));
}

TEST_F(HostMessages, ThatFindNoReceiverWarnAndHarmNothing) {
    struct Case {
        const char* name;
        const char* object;
        const char* method;
        std::optional<std::string> arg;
    };
    const Case cases[] = {
        {"missing object", "Nobody", "grant", "5"},
        {"inactive object", "Sleeping", "grant", "5"},
        {"unknown method", "Shop", "refund", "5"},
        {"argument missing", "Shop", "grant", std::nullopt},
    };
    receiver("Shop");
    receiver("Sleeping").gameObject().setActive(false);
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->log().clearLines();
        journal.take();
        host().sendMessage(c.object, c.method, c.arg);
        frames(1);
        ASSERT_EQ(engine->log().lines().size(), 1u);
        EXPECT_EQ(engine->log().lines()[0].kind, eng::LogKind::Warning);
        EXPECT_NE(engine->log().lines()[0].text.find(c.object), std::string::npos);
        // Shop still updates each frame, so the journal is not empty; only a grant line would mean
        // a wrong delivery.
        for (const std::string& line : journal.take()) EXPECT_EQ(line.find("grant"), std::string::npos) << line;
    }
}

// A host's message call always carries a string: an operation that takes nothing runs, and the
// payload is ignored.
TEST_F(HostMessages, WithAPayloadRunAnOperationThatTakesNone) {
    Receiver& shop = receiver("Shop");
    frames(1);
    engine->log().clearLines();
    for (const char* payload : {"", "watched", "{\"reward\": 1}"}) host().sendMessage("Shop", "ping", payload);
    frames(1);
    EXPECT_EQ(shop.pings, 3);
    EXPECT_TRUE(engine->log().lines().empty());
}

TEST_F(HostMessages, SentFromAnotherThreadAreAllDelivered) {
    Receiver& r = receiver("Shop");
    constexpr int kMessages = 20000;
    // Set after the last send and polled by the frame loop on the test's thread, hence atomic.
    std::atomic<bool> sent = false;
    std::thread sender([&] {
        for (int i = 0; i < kMessages; ++i) host().sendMessage("Shop", "ping");
        sent = true;
    });
    while (!sent) frames(1);
    sender.join();
    // The last send can land after the loop's final frame has delivered its messages; this frame
    // picks up such leftovers before the count is compared.
    frames(1);
    EXPECT_EQ(r.pings, kMessages);
}
