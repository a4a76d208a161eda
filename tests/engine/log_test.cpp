// Log listeners: what each line hands them.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/log/Log.h"

// Registers a listener, logs one line of each kind and compares what the listener was handed. The
// listener logs from inside its own call, which would recurse without end if such lines were sent
// round again.
TEST(Log, ListenersReceiveTextStackTraceAndKindUntilRemoved) {
    eng::Log log;
    std::vector<std::tuple<std::string, std::string, eng::LogKind>> heard;
    const int id = log.addListener([&](const std::string& text, const std::string& stack, eng::LogKind kind) {
        heard.emplace_back(text, stack, kind);
        // Lines logged by a listener are kept, not sent round again.
        log.info("listener saw " + text);
    });
    log.info("i");
    log.warning("w");
    log.error("e");
    log.assertion("a");
    log.exception("x", "Player/Gun Gun.update");
    EXPECT_EQ(heard, (std::vector<std::tuple<std::string, std::string, eng::LogKind>>{
                         {"i", "", eng::LogKind::Info},
                         {"w", "", eng::LogKind::Warning},
                         {"e", "", eng::LogKind::Error},
                         {"a", "", eng::LogKind::Assert},
                         {"x", "Player/Gun Gun.update", eng::LogKind::Exception}}));
    // Five lines from the test and five "listener saw" lines, which the log keeps although no
    // listener hears them.
    EXPECT_EQ(log.lines().size(), 10u);

    log.removeListener(id);
    log.error("unheard");
    EXPECT_EQ(heard.size(), 5u);
}
