#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace Balance {

/// Runs `job(index, result)` for each index below `count` in child processes, and answers the results of
/// `resultSize` bytes each, in order. Throws when a child fails.
std::vector<std::byte> RunJobs(int count, int processes, std::size_t resultSize,
                               const std::function<void(int, std::byte*)>& job);

/// `job(index)` for each index below `count`. A process holds one `App` at a time, so threads would not do.
template <class Job>
auto InParallel(int count, int processes, const Job& job) {
    using Result = std::invoke_result_t<Job, int>;
    static_assert(std::is_trivially_copyable_v<Result>);
    const auto bytes = RunJobs(count, processes, sizeof(Result), [&](int index, std::byte* place) {
        const Result result = job(index);
        std::memcpy(place, &result, sizeof result);
    });
    std::vector<Result> results(count);
    std::memcpy(results.data(), bytes.data(), bytes.size());
    return results;
}

}  // namespace Balance
