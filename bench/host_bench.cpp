// The cost of one call of the host, in C++ (the scripted host) and across JNI to the scripted
// Java activity, for a string answer, a string argument and an int argument. Every JNI call
// fetches the activity, looks the method up and converts its text, so it costs some
// hundred nanoseconds, against tens for a C++ call; the game makes a handful of host calls
// per screen, never per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Boot.h"
#include "engine/core/Engine.h"
#include "engine/host/HostLink.h"
#include "engine/host/JavaHost.h"
#include "engine/host/ScriptedHost.h"

namespace {

enum HostKind { kScripted, kJava };

void BM_HostCall(benchmark::State& state) {
    auto engine = startEngine();
    std::unique_ptr<eng::ScriptableHost> host;
    if (state.range(0) == kJava) host = eng::startJavaScriptedHost(engine->host(), engine->log());
    else host = std::make_unique<eng::ScriptedHost>();
    if (!host) {
        state.SkipWithError("no Java host in this build or on this machine");
        return;
    }
    host->answer("getChannel", "oppo");
    eng::HostApi& api = *host;
    const std::vector<eng::HostValue> tip = {std::string("速度提升")};
    const std::vector<eng::HostValue> state3 = {3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(api.call("getChannel", {}, eng::HostResult::String));
        api.call("showTip", tip, eng::HostResult::None);
        api.call("changeState", state3, eng::HostResult::None);
        host->clearCalls();
    }
    state.SetItemsProcessed(state.iterations() * 3);
    state.SetLabel(state.range(0) == kJava ? "java" : "scripted");
}
BENCHMARK(BM_HostCall)->Arg(kScripted)->Arg(kJava);

}  // namespace
