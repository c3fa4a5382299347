#include "corvane/essentials/utils/number_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/services/locale.h"

namespace Corvane::NumberFormat {
namespace {

/// Lifts a half that binary fractions hold just too low, such as 1.005, over the line.
constexpr double kHalfNudge = 1 + 1e-12;

char DecimalSeparator() {
    return Engine::Locale::Get().DecimalSeparator();
}

}  // namespace

std::string Fixed(double value, int decimals) {
    decimals = std::max(decimals, 0);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale * kHalfNudge) / scale;
    std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

std::string Trimmed(double value, int maxDecimals) {
    std::string text = Fixed(value, maxDecimals);
    if (maxDecimals <= 0) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == DecimalSeparator()) text.pop_back();
    return text;
}

}  // namespace Corvane::NumberFormat
