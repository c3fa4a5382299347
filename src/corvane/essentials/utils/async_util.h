#pragma once

#include <functional>
#include <optional>

#include "corvane/prelude.h"
#include "engine/core/cancellation.h"

/// Waits for tasks. Each begins when it is awaited or given to `Engine::StartTask`, and an exception from a
/// callback ends it and reaches whoever awaits it.
namespace Corvane::AsyncUtil {

using Condition = std::function<bool()>;

/// Cancels `tokenSource`, if there is one, and puts a new one in its place.
Engine::CancellationToken RefreshToken(std::optional<Engine::CancellationSource>& tokenSource);

/// Real time by the host's clock, in whole milliseconds; a slow frame counts in full.
Task DelayForSeconds(float seconds);
/// Game time, and one frame at least. Ends early once `workCondition` is false.
Task WaitForSeconds(float seconds, Condition workCondition = {});
/// Counts from the frame of the call.
Task WaitFrame(int count);
/// As `WaitForSeconds`, calling `function` with the time so far: 0 first, and `seconds` last however it ends.
Task DoForSeconds(float seconds, std::function<void(float)> function, Condition workCondition = {});
Task WaitUntil(Condition condition);
Task WaitWhile(Condition condition);

}  // namespace Corvane::AsyncUtil
