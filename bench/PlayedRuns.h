#pragma once
// The figures of a bot's whole runs, added up over a benchmark's iterations: how much faster
// than real time the game ran, the wall time of a frame, and the game time of a run.

#include <benchmark/benchmark.h>

#include <chrono>

struct PlayedRuns {
    double gameSeconds = 0;
    double wallSeconds = 0;
    long frames = 0;
    bool allDone = true;

    // One run, timed from `started`.
    void add(std::chrono::steady_clock::time_point started, double runGameSeconds, long runFrames, bool done) {
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        gameSeconds += runGameSeconds;
        frames += runFrames;
        allDone = allDone && done;
    }

    // The counters, or `notDone` as the benchmark's error when a run did not get to its end.
    void report(benchmark::State& state, const char* notDone) const {
        state.counters["sim_to_real"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
        state.counters["frame_us"] = frames > 0 ? 1e6 * wallSeconds / static_cast<double>(frames) : 0;
        state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
        if (!allDone) state.SkipWithError(notDone);
    }
};
