// The log console's cost per logged line with 100, 1,000 and 10,000 entries already in it:
// the line is looked up, counted, moved to its place among the entries and the shown text is
// rebuilt. The cost must stay flat as the list grows (well under 50 us a line).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "Boot.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/ConsoleDisplay.h"

namespace {

void BM_ConsoleLine(benchmark::State& state) {
    auto engine = startEngine();
    eng::GameObject& o = eng::createObject("Console");
    auto& console = o.addComponent<ConsoleDisplay>();
    console.consoleText = &eng::createObject("Text", &o).addComponent<eng::Text>();
    console.clock = [] { return std::string("12:00:00"); };
    const int entries = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    auto line = [](int i) { return "Stop " + std::to_string(i) + " reached by the vehicle at the checkpoint"; };
    for (int i = 0; i < entries; ++i) {
        const int repeats = 1 + static_cast<int>(random() % 5);
        for (int r = 0; r < repeats; ++r)
            console.HandleLog(line(i), "at Level", i % 7 == 0 ? eng::LogKind::Error : eng::LogKind::Info);
    }
    // Lines that repeat entries from all over the list, so that entries overtake each other.
    for (auto _ : state) {
        const int pick = static_cast<int>(random() % entries);
        console.HandleLog(line(pick), "at Level", pick % 7 == 0 ? eng::LogKind::Error : eng::LogKind::Info);
        benchmark::DoNotOptimize(console.consoleText->text.data());
    }
    state.counters["entries"] = static_cast<double>(console.logMessages.size());
    // One more line after that many: the new entry's cost.
    state.counters["new_line_us"] = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) console.HandleLog(line(entries + i), "", eng::LogKind::Info);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 1000;
    }();
    state.SetLabel("per logged line");
}
BENCHMARK(BM_ConsoleLine)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
