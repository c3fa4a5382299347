#pragma once

#include "engine/core/enum_names.h"

namespace Corvane {

/// The axes that a screen-fitting component handles.
enum class ScreenAxis { X = 1, Y = 16, Both = 17 };

constexpr auto EnumEntries(ScreenAxis) {
    using enum ScreenAxis;
    return Engine::EnumTable<ScreenAxis>({{"X", X}, {"Y", Y}, {"Both", Both}});
}

constexpr bool Includes(ScreenAxis selected, ScreenAxis axis) {
    return (static_cast<int>(selected) & static_cast<int>(axis)) != 0;
}

}  // namespace Corvane
