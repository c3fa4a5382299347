#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/platform.h"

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
    std::vector<std::future<void>> helpers;
    if constexpr (kHasThreads) {
        const std::size_t threads =
            std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads));
        for (std::size_t i = 1; i < threads; ++i)
            helpers.push_back(std::async(std::launch::async, takeTurns));
    }
    takeTurns();
    for (const std::future<void>& helper : helpers) helper.wait();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Engine
