#include "corvane/essentials/utils/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/services/locale.h"

namespace Corvane::NumberFormat {
namespace {

char DecimalSeparator() {
    return Engine::Locale::Get().DecimalSeparator();
}

/// Adds one to the last digit, carrying as far as it goes.
void RoundUp(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// The shortest decimal that reads back as `value`, which is finite and not negative, in plain digits.
template <class T>
std::string ShortestDigits(T value) {
    const std::string written =
        fmt::format("{}", value);  // Shortest, but with an exponent when large or small.
    const std::size_t e = std::min(written.find('e'), written.size());
    const std::string_view mantissa = std::string_view(written).substr(0, e);
    const int exponent = e < written.size() ? std::stoi(written.substr(e + 1)) : 0;

    std::string digits(mantissa);
    const std::size_t dot = std::min(digits.find('.'), digits.size());
    if (dot < digits.size()) digits.erase(dot, 1);
    const auto point = static_cast<std::ptrdiff_t>(dot) + exponent;
    if (point <= 0) return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    const auto whole = static_cast<std::size_t>(point);
    if (whole >= digits.size()) return digits.append(whole - digits.size(), '0');
    return digits.insert(whole, 1, '.');
}

/// Rounds the shortest decimal that reads back as `value`, so that the number rounds as it was written: 1.005
/// is a half, although its binary value lies just below.
template <class T>
std::string FixedOf(T value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const auto count = static_cast<std::size_t>(std::max(decimals, 0));

    const std::string shortest = ShortestDigits(std::abs(value));
    const std::size_t point = std::min(shortest.find('.'), shortest.size());
    const std::string_view fraction = std::string_view(shortest).substr(std::min(point + 1, shortest.size()));

    std::string digits(shortest.substr(0, point));
    digits.append(fraction.substr(0, count)).append(count - std::min(count, fraction.size()), '0');
    if (fraction.size() > count && fraction[count] >= '5') RoundUp(digits);

    std::string text = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    text.append(digits, 0, digits.size() - count);
    if (count > 0) text.append(1, DecimalSeparator()).append(digits, digits.size() - count);
    return text;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    return FixedOf(value, decimals);
}

std::string Fixed(float value, int decimals) {
    return FixedOf(value, decimals);
}

std::string Trimmed(double value, int maxDecimals) {
    std::string text = Fixed(value, maxDecimals);
    if (maxDecimals <= 0) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == DecimalSeparator()) text.pop_back();
    return text;
}

}  // namespace Corvane::NumberFormat
