#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/job.h"

namespace Engine {

/// Calls `work(i)` once for each `i` below `count`, on a few threads where the platform has them, and returns
/// when all calls are done. `work` must be safe to call on several threads at once. The first exception
/// that a call throws is thrown again once all are done.
template <class Work>
void InParallel(std::size_t count, const Work& work) {
    constexpr unsigned kMaxThreads = 8;
    std::mutex failing;
    std::exception_ptr failure;
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // Without threads, the caller takes every turn before a helper is asked.
    std::vector<Job<void>> helpers;
    const std::size_t threads =
        std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads));
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(takeTurns);
    takeTurns();
    for (Job<void>& helper : helpers) helper.Get();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Engine
