#pragma once

#include "support/test_app.h"

namespace Soak {

/// What must hold after any frame: nothing was logged as wrong, no currency is negative, cells and pieces
/// agree, and nothing is both pooled and in use.
void CheckFrame(const Testing::TestApp& app);
/// The dearer checks, which look at every active object.
void CheckScene();
/// What must hold as well once every finger is lifted.
void CheckHandsOff();

/// Whether the fight scene is open and has built itself.
bool IsInFight();

}  // namespace Soak
