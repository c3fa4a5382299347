#pragma once

#include "corvane/grid_system/cv_grid_config.h"
#include "data/prelude.h"

namespace Dumbwaiter {

/// The layout of the lift's grid. Its margins read left, top, right, bottom.
class GridConfig final : public CVGridConfig {};

}  // namespace Dumbwaiter
