#include "engine/core/job.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(Job, ThreadedWorkRunsAtOnceBesideTheCaller) {
    std::atomic<bool> isReleased = false;
    std::atomic<std::thread::id> ranOn;
    BasicJob<int, true> job([&] {
        ranOn = std::this_thread::get_id();
        while (!isReleased) std::this_thread::sleep_for(1ms);
        return 7;
    });
    // The caller goes on while the work waits for it.
    EXPECT_FALSE(job.Poll());
    isReleased = true;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!job.Poll() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());
    EXPECT_EQ(job.Get(), 7);
}

TEST(Job, WithoutThreadsWorkWaitsForTheCallersFirstAskOnItsThread) {
    // Get and Poll are the asks; a job that nobody asks never runs.
    for (const bool polled : {false, true}) {
        int runs = 0;
        std::thread::id ranOn;
        BasicJob<int, false> job([&] {
            ++runs;
            ranOn = std::this_thread::get_id();
            return 7;
        });
        EXPECT_EQ(runs, 0);
        if (polled) {
            EXPECT_TRUE(job.Poll());
            EXPECT_TRUE(job.Poll());
            EXPECT_EQ(runs, 1);
        }
        EXPECT_EQ(job.Get(), 7);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    bool ran = false;
    {
        const BasicJob<void, false> dropped([&] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

template <bool threaded>
void ExpectGetToThrowWhatTheWorkThrew() {
    BasicJob<int, threaded> job([]() -> int { throw std::runtime_error("burnt"); });
    EXPECT_THROW(job.Get(), std::runtime_error);
}

TEST(Job, GetThrowsWhatTheWorkThrew) {
    ExpectGetToThrowWhatTheWorkThrew<true>();
    ExpectGetToThrowWhatTheWorkThrew<false>();
}

TEST(Job, AThreadedJobThatEndsWaitsForItsWork) {
    std::atomic<bool> isDone = false;
    {
        const BasicJob<void, true> job([&] {
            std::this_thread::sleep_for(50ms);
            isDone = true;
        });
    }
    EXPECT_TRUE(isDone);
}

}  // namespace
}  // namespace Engine
