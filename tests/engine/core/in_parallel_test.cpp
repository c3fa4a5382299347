#include "engine/core/in_parallel.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(InParallel, CallsEachIndexOnceAndPassesOnAFailureAfterTheRest) {
    constexpr std::size_t kCount = 1000;
    std::vector<std::atomic<int>> calls(kCount);
    const auto work = [&](std::size_t i) {
        ++calls[i];
        if (i % 100 == 7) throw std::runtime_error("burnt");
    };
    EXPECT_THROW(InParallel(kCount, work), std::runtime_error);
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(calls[i], 1) << i;

    InParallel(0, work);
}

}  // namespace
}  // namespace Engine
