#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

Routine Note(Trace* trace, std::string word, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace->push_back(word);
}

Routine Fail() {
    co_await NextFrame{};
    throw std::runtime_error("burnt");
}

class RoutineTest : public testing::Test {
protected:
    Testing::TestApp app;
    Component& owner = Scene::Get().Create("Owner").Add<Component>();
    Trace trace;
};

TEST_F(RoutineTest, NestedRoutinesCostOnlyTheFramesTheyWait) {
    owner.StartRoutine([](Trace* trace) -> Routine {
        for (int i = 0; i < 100'000; ++i) co_await []() -> Routine { co_return; }();
        co_await Note(trace, "at once", 0);
        co_await Note(trace, "inner", 1);
        trace->push_back("outer");
    }(&trace));
    EXPECT_THAT(trace, ElementsAre("at once"));
    app.Step();
    EXPECT_THAT(trace, ElementsAre("at once", "inner", "outer"));
    EXPECT_EQ(Scheduler::Get().RunningCount(), 0);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextAwait) {
    owner.StartRoutine([](Component* owner, Trace* trace) -> Routine {
        const std::string local = "still here, and too long to live inside the string object";
        co_await NextFrame{};
        owner->StopAllRoutines();
        trace->push_back(local.substr(0, 10));
        co_await Note(trace, "too far", 0);
    }(&owner, &trace));
    app.Step(3);
    EXPECT_THAT(trace, ElementsAre("still here"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButOnlyDestructionStopsTasks) {
    owner.StartRoutine(Note(&trace, "routine", 1));
    StartTask(owner, Note(&trace, "task", 1));
    StartTask(owner, Note(&trace, "late task", 3));
    owner.Object().Destroy();
    app.Step(4);
    EXPECT_THAT(trace, ElementsAre("task"));
}

TEST_F(RoutineTest, OnlyUnscaledDelaysEndWhileTimeStandsStill) {
    const auto wait = [](Delay delay) -> Routine { co_await delay; };
    Time::SetScale(0);
    const RoutineHandle scaled = owner.StartRoutine(wait({0.1F}));
    const RoutineHandle unscaled = owner.StartRoutine(wait({0.1F, true}));
    app.RunFor(0.2F);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning());
}

TEST_F(RoutineTest, ATaskKeepsItsFailureAndARoutineLetsItOut) {
    const RoutineHandle task = StartTask(owner, []() -> Task { co_await Fail(); }());
    app.Step();
    EXPECT_TRUE(task.Failure());
    owner.StartRoutine(Fail());
    EXPECT_THROW(app.Step(), std::runtime_error);
}

TEST(EventTest, RaisesACopyOfItsListAndSkipsDeadOwners) {
    Event<> event;
    Trace trace;
    Lifetime owner;
    auto shortLived = std::make_unique<Lifetime>();
    event.Subscribe(owner, [&] {
        trace.emplace_back("first");
        event.Clear();
        event.Subscribe(owner, [&] { trace.emplace_back("refill"); });
        shortLived.reset();
    });
    event.Subscribe(*shortLived, [&] { trace.emplace_back("dead"); });
    event.Subscribe(owner, [&] { trace.emplace_back("second"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(trace, ElementsAre("first", "second", "refill"));
}

TEST_F(RoutineTest, WhatATaskListensToEndsAsItsOwnerIsFreed) {
    Event<> bell;
    StartTask(owner, [](Event<>* bell, Trace* trace) -> Routine {
        const Lifetime listening;
        bell->Subscribe(listening, [trace] { trace->push_back("heard"); });
        co_await Delay{10};
    }(&bell, &trace));
    Scene::Get().Load("Main");
    app.Step();
    bell.Raise();
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(RoutineTest, ATaskThatFailsUnwatchedIsLogged) {
    StartTask(owner, Fail());
    {
        const RoutineHandle watched = StartTask(owner, Fail());
        app.Step();
        EXPECT_TRUE(watched.Failure());
    }
    EXPECT_THAT(app.warnings, ElementsAre("A task failed: burnt"));
}

}  // namespace
}  // namespace Engine
