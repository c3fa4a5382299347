/*
 * Offers waits and delayed actions as routines. WaitUntil and WaitWhile share WaitForAnswer,
 * overloads that take a routine first chain through InTurn, and DoAfterSeconds joins a wait to an
 * action with After. Durations add up frame by frame from the engine's delta, or from its unscaled
 * delta in WaitForUnscaledSeconds.
 */
#include "corvane/essentials/utils/coroutine_util.h"

#include "engine/core/time.h"

namespace Corvane::CoroutineUtil {
namespace {

// Waits until the condition returns the given answer, then reports the time once. The test comes
// before the first frame, so a condition that already holds ends the wait at once and reports 0.
Routine WaitForAnswer(bool answer, Condition condition, TimeCallback elapsedTime) {
    Engine::Time::Elapsed elapsed;
    while (condition() != answer) {
        co_await NextFrame{};
        elapsed.Add(Engine::Time::Delta());
    }
    if (elapsedTime) elapsedTime(elapsed.Seconds());
}

Routine InTurn(Routine first, Routine second) {
    co_await first;
    co_await second;
}

}  // namespace

Routine WaitForSeconds(float seconds) {
    // Naming TimeCallback selects the overload that does the work; bare braces could stand for a
    // Condition too.
    return WaitForSeconds(seconds, TimeCallback{});
}

Routine WaitForSeconds(float seconds, Condition condition) {
    return WaitForSeconds(seconds, TimeCallback{}, std::move(condition));
}

Routine WaitForSeconds(float seconds, TimeCallback elapsedTime, Condition condition) {
    // Both tests come before the wait, so with 0 seconds or a condition that is already false no
    // frame passes.
    for (Engine::Time::Elapsed elapsed; !elapsed.Reached(seconds) && (!condition || condition());
         elapsed.Add(Engine::Time::Delta())) {
        if (elapsedTime) elapsedTime(elapsed.Seconds());
        co_await NextFrame{};
    }
    // Reports the full duration even if the condition ended the wait early, so the last value
    // passed is not always the time that went by.
    if (elapsedTime) elapsedTime(seconds);
}

Routine WaitForSeconds(Routine routine, float seconds) {
    return InTurn(std::move(routine), WaitForSeconds(seconds));
}

Routine WaitForUnscaledSeconds(float seconds) {
    Engine::Time::Elapsed elapsed;
    while (!elapsed.Reached(seconds)) {
        co_await NextFrame{};
        elapsed.Add(Engine::Time::UnscaledDelta());
    }
}

Routine WaitUntil(Condition condition, TimeCallback elapsedTime) {
    return WaitForAnswer(true, std::move(condition), std::move(elapsedTime));
}

Routine WaitWhile(Condition condition, TimeCallback elapsedTime) {
    return WaitForAnswer(false, std::move(condition), std::move(elapsedTime));
}

Routine WaitUntil(Routine routine, Condition condition) {
    return InTurn(std::move(routine), WaitUntil(std::move(condition)));
}

Routine WaitWhile(Routine routine, Condition condition) {
    return InTurn(std::move(routine), WaitWhile(std::move(condition)));
}

// Each sample is compared with the one a frame earlier, not with the first: 5, 3, 4 ends at 4,
// although that is below 5.
Routine WaitIncrease(std::function<int()> value) {
    int previous = value();
    while (true) {
        co_await NextFrame{};
        const int sample = value();
        if (sample > previous) co_return;
        previous = sample;
    }
}

Routine WaitForButtonClick(Handle<Engine::Button> button) {
    // The handle is followed when this line runs, so the button must exist by then.
    co_await WaitForEvent(button->onClick);
}

// An empty action is allowed and leaves just the wait for the routine.
Routine After(Routine routine, Action action) {
    co_await routine;
    if (action) action();
}

Routine DoAfterFrames(int frames, Action action) {
    // With 0 frames or fewer the action runs without a wait.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
    if (action) action();
}

Routine DoAfterSeconds(float seconds, Action action) {
    return After(WaitForSeconds(seconds), std::move(action));
}

Routine DoForSeconds(float seconds, TimeCallback function) {
    Engine::Time::Elapsed elapsed;
    // The body runs before the first test, so even 0 seconds takes one frame, with a call on
    // either side of it. Unlike the callback of WaitForSeconds, the function is required.
    do {
        function(elapsed.Seconds());
        co_await NextFrame{};
        elapsed.Add(Engine::Time::Delta());
    } while (!elapsed.Reached(seconds));
    function(seconds);
}

}  // namespace Corvane::CoroutineUtil
