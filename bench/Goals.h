#pragma once
// What the benchmarks hold the engine to: one line per goal, "goal NAME value=X target=Y",
// printed once its figure is measured; every goal is met when the value is at most the target.
// Ratios are measured in the same run as their peer, pair by pair, and their median is taken.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

inline void reportGoal(const char* name, double value, double target) {
    std::printf("goal %s value=%.4g target=%.4g\n", name, value, target);
    std::fflush(stdout);
}

// This thread's processor time in seconds: on a busy machine, far steadier than the wall clock.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}
