#pragma once

#include <functional>

#include "corvane/prelude.h"
#include "engine/ui/button.h"

/// Waits for routines to await. Times are seconds of game time unless the name says otherwise. A wait whose
/// end has already come costs no frame, and one that is abandoned leaves no listener behind.
///
/// GCC 12 destroys twice what a lambda captures by value when it is written inside a `co_await` expression.
/// Capture by reference there, or only numbers, pointers and handles; otherwise name the lambda first.
namespace Corvane::CoroutineUtil {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
using TimeCallback = std::function<void(float seconds)>;

inline constexpr Engine::Delay WaitFor50MilliSeconds{0.05F};
inline constexpr Engine::Delay WaitFor100MilliSeconds{0.1F};
inline constexpr Engine::Delay WaitFor200MilliSeconds{0.2F};
inline constexpr Engine::Delay WaitFor300MilliSeconds{0.3F};
inline constexpr Engine::Delay WaitFor400MilliSeconds{0.4F};
inline constexpr Engine::Delay WaitFor500MilliSeconds{0.5F};
inline constexpr Engine::Delay WaitFor600MilliSeconds{0.6F};
inline constexpr Engine::Delay WaitFor700MilliSeconds{0.7F};
inline constexpr Engine::Delay WaitFor800MilliSeconds{0.8F};
inline constexpr Engine::Delay WaitFor900MilliSeconds{0.9F};
inline constexpr Engine::Delay WaitFor1Second{1};
inline constexpr Engine::Delay WaitFor3Seconds{3};
inline constexpr Engine::Delay WaitFor100MilliSecondsRealtime{.seconds = 0.1F, .unscaled = true};
inline constexpr Engine::Delay WaitFor200MilliSecondsRealtime{.seconds = 0.2F, .unscaled = true};
inline constexpr Engine::Delay WaitFor300MilliSecondsRealtime{.seconds = 0.3F, .unscaled = true};
inline constexpr Engine::Delay WaitFor400MilliSecondsRealtime{.seconds = 0.4F, .unscaled = true};
inline constexpr Engine::Delay WaitFor500MilliSecondsRealtime{.seconds = 0.5F, .unscaled = true};
inline constexpr Engine::Delay WaitFor1SecondRealtime{.seconds = 1, .unscaled = true};
/// Physics steps once a frame.
inline constexpr NextFrame WaitForFixedUpdate{};

Routine WaitForSeconds(float seconds);
/// Ends early once `condition` is false.
Routine WaitForSeconds(float seconds, Condition condition);
/// Reports the time waited so far before each frame, and exactly `seconds` when it ends.
Routine WaitForSeconds(float seconds, TimeCallback elapsedTime, Condition condition = {});
/// Runs `routine` first.
Routine WaitForSeconds(Routine routine, float seconds);
Routine WaitForUnscaledSeconds(float seconds);

/// Both report the time waited once, when they end.
Routine WaitUntil(Condition condition, TimeCallback elapsedTime = {});
Routine WaitWhile(Condition condition, TimeCallback elapsedTime = {});
/// Both run `routine` first.
Routine WaitUntil(Routine routine, Condition condition);
Routine WaitWhile(Routine routine, Condition condition);

/// Until `value` is greater than it was a frame earlier.
Routine WaitIncrease(std::function<int()> value);

/// Until the next raise. The event need only exist when the wait begins.
template <class... Args>
Routine WaitForEvent(Event<Args...>& event) {
    bool raised = false;
    const Engine::Lifetime waiting;
    event.Subscribe(waiting, [&raised](Args...) { raised = true; });
    while (!raised) co_await NextFrame{};
}

Routine WaitForButtonClick(Handle<Engine::Button> button);

Routine After(Routine routine, Action action);
Routine DoAfterFrames(int frames, Action action);
Routine DoAfterSeconds(float seconds, Action action);
/// Calls `function` every frame with the time so far: 0 first, exactly `seconds` last, a frame later at
/// least.
Routine DoForSeconds(float seconds, TimeCallback function);

}  // namespace Corvane::CoroutineUtil
