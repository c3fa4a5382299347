/*
 * Declares the grid's layout settings as optional asset fields, with checks on the two that must
 * be positive.
 */
#include "corvane/grid_system/cv_grid_config.h"

namespace Corvane {

void CVGridConfig::Describe(Fields& fields) {
    fields.Optional("Size", Size);
    fields.Optional("Padding", Padding);
    fields.Optional("Margin", Margin);
    fields.Optional("ScreenFitRatio", ScreenFitRatio);
    fields.Optional("ScreenPositionRatio", ScreenPositionRatio);
    fields.Optional("ScreenPivot", ScreenPivot);
    fields.Optional("ScreenOffset", ScreenOffset);
    fields.Check("Size", "a grid needs at least one tile", [this] { return Size.x > 0 && Size.y > 0; });
    // `GridLayout::FitToScreen` divides by both shares; a 0 would give an infinite fill and so a
    // scale of 0.
    fields.Check("ScreenFitRatio", "both shares must be above 0",
                 [this] { return ScreenFitRatio.x > 0 && ScreenFitRatio.y > 0; });
}

}  // namespace Corvane
