/*
 * Runs the coroutine waits against a clock with a fixed frame time and checks how many frames they
 * take, which times they report and what they leave behind. The fixture's frame counter is both
 * the measured result and the input of the conditions, so a wait can be made to end in a chosen
 * frame. Routines begin running when they are started, which is why a wait that is already over
 * takes 0 frames.
 */
#include "corvane/essentials/utils/coroutine_util.h"

#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Corvane::CoroutineUtil {
namespace {

using testing::ElementsAre;

/// A power of two, so that sums of frames are exact.
constexpr float kFrame = 0.0625F;
// The frame limit for one measurement; getting it back means that the wait was still running.
constexpr int kNever = 200;

class Waits : public testing::Test {
protected:
    Waits() { app.host.frameTime = kFrame; }

    Engine::RoutineHandle Start(Routine wait) {
        return Engine::Scheduler::Get().StartRoutine(owner, std::move(wait));
    }

    // The counter is reset before the start, since the routine may ask its condition at once, and
    // raised before each step, so that conditions see the number of the current frame. The final
    // stop keeps an unfinished wait from running on into the next measurement.
    int FramesOf(Routine wait) {
        frame = 0;
        const auto run = Start(std::move(wait));
        while (run.IsRunning() && frame < kNever) {
            ++frame;
            app.Step();
        }
        run.Stop();
        return frame;
    }

    Condition Before(int end) {
        return [this, end] { return frame < end; };
    }
    Condition From(int start) {
        return [this, start] { return frame >= start; };
    }
    // Clears the list when the callback is made, so each measurement starts with an empty one.
    TimeCallback Record() {
        reports.clear();
        return [this](float seconds) { reports.push_back(seconds); };
    }

    Testing::TestApp app;
    Engine::Lifetime owner;
    int frame = 0;
    std::vector<float> reports;
};

TEST_F(Waits, LastAsLongAsAskedAndNoFrameWhenAlreadyOver) {
    EXPECT_EQ(FramesOf(WaitForSeconds(0)), 0);
    EXPECT_EQ(FramesOf(WaitForSeconds(-1)), 0);
    EXPECT_EQ(FramesOf(WaitForSeconds(3 * kFrame)), 3);
    EXPECT_EQ(FramesOf(WaitForSeconds(1, Before(2))), 2);
    EXPECT_EQ(FramesOf(WaitUntil(From(0))), 0);
    EXPECT_EQ(FramesOf(WaitWhile(Before(0))), 0);
    // The inner wait ends in frame 2 and the extra time adds one more.
    EXPECT_EQ(FramesOf(WaitForSeconds(WaitUntil(From(2)), kFrame)), 3);
    // The condition holds from frame 1, but the inner wait still runs its full 3 frames.
    EXPECT_EQ(FramesOf(WaitUntil(WaitForSeconds(3 * kFrame), From(1))), 3);
    EXPECT_EQ(FramesOf(WaitWhile(WaitForSeconds(kFrame), Before(4))), 4);
    // Frames see 5, 3, 3, 4. The last step from 3 to 4 ends the wait although 4 is below the first
    // value.
    EXPECT_EQ(FramesOf(WaitIncrease([this] { return std::array{5, 3, 3, 4}.at(frame); })), 3);
}

TEST_F(Waits, OnlyRealTimePassesWhileTheGameIsPaused) {
    Engine::Time::SetScale(0);
    EXPECT_EQ(FramesOf(WaitForSeconds(kFrame)), kNever);
    EXPECT_EQ(FramesOf(WaitForUnscaledSeconds(2 * kFrame)), 2);
}

// Wraps a bare delay in a routine so that FramesOf can time it.
Routine Await(Engine::Delay delay) {
    co_await delay;
}

TEST_F(Waits, EndOnTheFirstFrameThatReachesTheirTime) {
    // Neither rate's frame is exact in binary, and a float holds 1/50 s just short.
    for (const int rate : {60, 50}) {
        app.host.frameTime = 1.0F / static_cast<float>(rate);
        EXPECT_EQ(FramesOf(WaitForSeconds(1)), rate) << rate;
        // A longer wait adds up more rounding errors, yet must not slip by a frame.
        EXPECT_EQ(FramesOf(WaitForSeconds(3)), 3 * rate) << rate;
        EXPECT_EQ(FramesOf(WaitForUnscaledSeconds(1)), rate) << rate;
        EXPECT_EQ(FramesOf(DoForSeconds(1, [](float /*seconds*/) {})), rate) << rate;
        EXPECT_EQ(FramesOf(Await(WaitFor1Second)), rate) << rate;
        EXPECT_EQ(FramesOf(Await(WaitFor1SecondRealtime)), rate) << rate;
    }
}

TEST_F(Waits, ReportTheirTime) {
    FramesOf(WaitForSeconds(0.1F, Record()));
    // The second frame reaches 0.125 s, but the report is limited to the requested 0.1 s.
    EXPECT_THAT(reports, ElementsAre(0, kFrame, 0.1F));
    FramesOf(WaitForSeconds(2, Record(), Before(1)));
    // Ended early by its condition after one frame, the wait still reports its full duration last.
    EXPECT_THAT(reports, ElementsAre(0, 2));
    FramesOf(WaitUntil(From(2), Record()));
    // This form reports just once, at its end, with the time that passed.
    EXPECT_THAT(reports, ElementsAre(2 * kFrame));
    FramesOf(DoForSeconds(0.1F, Record()));
    EXPECT_THAT(reports, ElementsAre(0, kFrame, 0.1F));
    // Even a duration of zero takes a frame, with one report at the start and one at the end.
    EXPECT_EQ(FramesOf(DoForSeconds(0, Record())), 1);
    EXPECT_THAT(reports, ElementsAre(0, 0));
}

TEST_F(Waits, ActAtTheirEnd) {
    std::vector<int> frames;
    const Action note = [&] { frames.push_back(frame); };
    FramesOf(DoAfterFrames(0, note));
    FramesOf(DoAfterFrames(2, note));
    FramesOf(DoAfterSeconds(3 * kFrame, note));
    // An empty action is accepted and adds no entry.
    FramesOf(DoAfterSeconds(0, {}));
    EXPECT_THAT(frames, ElementsAre(0, 2, 3));
}

TEST_F(Waits, ForAnEventLeaveNoListenerWhetherFinishedOrAbandoned) {
    Event<int> event;
    const auto finished = Start(WaitForEvent(event));
    // Abandoned at once; the count of 1 below shows that its listener went with it.
    Start(WaitForEvent(event)).Stop();
    app.Step(2);
    EXPECT_TRUE(finished.IsRunning());
    EXPECT_EQ(event.ListenerCount(), 1U);

    // Raising the event ends the remaining wait by the next frame, and its listener is removed as
    // well.
    event.Raise(7);
    app.Step();
    EXPECT_FALSE(finished.IsRunning());
    EXPECT_EQ(event.ListenerCount(), 0U);
}

}  // namespace
}  // namespace Corvane::CoroutineUtil
