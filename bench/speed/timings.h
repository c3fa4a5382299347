#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

/// The real time that each iteration of a benchmark took, in milliseconds.
class Timings {
public:
    Timings(benchmark::State& state, const auto& iteration) {
        using Clock = std::chrono::steady_clock;
        for ([[maybe_unused]] const auto each : state) {
            const Clock::time_point start = Clock::now();
            iteration();
            sorted.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::sort(sorted.begin(), sorted.end());
    }

    double Mean() const {
        return std::reduce(sorted.begin(), sorted.end()) / static_cast<double>(sorted.size());
    }
    double Percentile(std::size_t percent) const { return sorted[(sorted.size() - 1) * percent / 100]; }
    double Longest() const { return sorted.back(); }

private:
    std::vector<double> sorted;
};

}  // namespace Bench
