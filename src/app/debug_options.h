#pragma once

/// The progress values that a tester can edit in the debug console. They hold no state: each is read from the
/// save or the running fight when it is shown.
namespace Dumbwaiter::DebugOptions {

/// Once for each `Engine::App`.
void AddToConsole();

}  // namespace Dumbwaiter::DebugOptions
