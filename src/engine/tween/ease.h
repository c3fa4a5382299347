#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

enum class Ease {
    Linear,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InQuart,
    InBack,
    OutBack,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Maps 0 to 0 and 1 to 1; some eases overshoot in between.
float Evaluate(Ease ease, float t);

constexpr auto EnumEntries(Ease) {
    using enum Ease;
    return EnumTable<Ease>({{"Linear", Linear},
                            {"InOutSine", InOutSine},
                            {"InQuad", InQuad},
                            {"OutQuad", OutQuad},
                            {"InOutQuad", InOutQuad},
                            {"OutCubic", OutCubic},
                            {"InQuart", InQuart},
                            {"InBack", InBack},
                            {"OutBack", OutBack},
                            {"OutBounce", OutBounce}});
}

}  // namespace Engine
