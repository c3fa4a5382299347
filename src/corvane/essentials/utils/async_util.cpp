/*
 * Builds waits from tasks that look again once a frame. WaitForSeconds is DoForSeconds without a
 * callback and WaitFrame is WaitUntil on the frame counter, while DelayForSeconds has its own loop
 * on the host's clock.
 */
#include "corvane/essentials/utils/async_util.h"

#include <cmath>

#include "engine/core/time.h"

namespace Corvane::AsyncUtil {

Engine::CancellationToken RefreshToken(std::optional<Engine::CancellationSource>& tokenSource) {
    // The old source is cancelled before emplace destroys it.
    if (tokenSource) tokenSource->Cancel();
    return tokenSource.emplace().Token();
}

Task DelayForSeconds(float seconds) {
    constexpr float kMillisecondsPerSecond = 1000;
    // Cuts off fractions of a millisecond: 1.2345 becomes 1.234.
    const float whole = std::trunc(seconds * kMillisecondsPerSecond) / kMillisecondsPerSecond;
    // Times under a millisecond and negative ones return without waiting a frame. The negated
    // comparison catches NaN as well.
    if (!(whole > 0)) co_return;
    // The host's own clock: a slow frame counts in full, where game time caps it.
    Engine::Time::Elapsed elapsed;
    do {
        co_await NextFrame{};
        elapsed.Add(Engine::Time::HostDelta());
    } while (!elapsed.Reached(whole));
}

Task WaitForSeconds(float seconds, Condition workCondition) {
    return DoForSeconds(seconds, {}, std::move(workCondition));
}

// Not a coroutine itself, so the end frame is fixed at the call and not when the task begins. A
// count of 0 or less waits for no frame.
Task WaitFrame(int count) {
    return WaitUntil(
        [end = Engine::Time::FrameCount() + count] { return Engine::Time::FrameCount() >= end; });
}

Task DoForSeconds(float seconds, std::function<void(float)> function, Condition workCondition) {
    Engine::Time::Elapsed elapsed;
    do {
        if (function) function(elapsed.Seconds());
        // The frame passes before workCondition is first asked.
        co_await NextFrame{};
        elapsed.Add(Engine::Time::Delta());
    } while (!elapsed.Reached(seconds) && (!workCondition || workCondition()));
    if (function) function(seconds);
}

// The condition is taken by value so that the coroutine owns it across its suspensions.
Task WaitUntil(Condition condition) {
    while (!condition()) co_await NextFrame{};
}

Task WaitWhile(Condition condition) {
    while (condition()) co_await NextFrame{};
}

}  // namespace Corvane::AsyncUtil
