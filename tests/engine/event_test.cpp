// Event listeners: their order, which ones removeAllListeners takes, changes while firing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

TEST(Event, PersistentListenersRunFirstAndSurviveRemoveAll) {
    eng::Event<int> event;
    std::vector<std::string> calls;
    auto listener = [&](const char* name) { return [&calls, name](int v) { calls.push_back(name + std::to_string(v)); }; };
    // The two kinds are added in turns, so the expected order shows that the kind counts first and
    // the order of adding only within a kind.
    event.addListener(listener("runtime1:"));
    event.addPersistentListener(listener("scene1:"));
    event.addListener(listener("runtime2:"));
    event.addPersistentListener(listener("scene2:"));

    event.invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene1:7", "scene2:7", "runtime1:7", "runtime2:7"}));

    calls.clear();
    event.removeAllListeners();
    event.invoke(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene1:8", "scene2:8"}));
}

TEST(Event, ChangesWhileFiringTakeEffectAtTheNextInvoke) {
    eng::Event<> event;
    std::vector<std::string> calls;
    event.addPersistentListener([&] { calls.push_back("scene"); });
    // Removes itself and "second" in the middle of the first invoke, yet "second" still runs and
    // "added" waits for the next one. The lambda goes on using its captures after the removal, so
    // the event must keep a running listener alive until it returns.
    event.addListener([&] {
        calls.push_back("first");
        event.removeAllListeners();
        event.addListener([&] { calls.push_back("added"); });
    });
    event.addListener([&] { calls.push_back("second"); });

    event.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "first", "second"}));
    calls.clear();
    event.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "added"}));
}
