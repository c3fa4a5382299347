#pragma once

namespace Dumbwaiter::ProjectSetup {

/// Fixes the display and power settings; called once, before the first scene loads.
void Setup();

}  // namespace Dumbwaiter::ProjectSetup
