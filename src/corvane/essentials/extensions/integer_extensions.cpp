/*
 * Shortens a number by finding the table row whose range holds it, dividing by that row's unit and
 * adding the suffix. A number outside the table is written in full.
 */
#include "corvane/essentials/extensions/integer_extensions.h"

#include "corvane/essentials/utils/number_format.h"

namespace Corvane::IntegerExtensions {
namespace {

struct Abbreviation {
    int from;
    int below;
    double unit;
    int decimals;
    char suffix;
};

// Ranges include from and exclude below, so they never overlap: 10'000 belongs to the second row,
// and 12'345 becomes 12.345 with one decimal.
constexpr Abbreviation kAbbreviations[] = {
    {1'000, 10'000, 1e3, 2, 'k'},
    {10'000, 100'000, 1e3, 1, 'k'},
    {100'000, 1'000'000, 1e3, 0, 'k'},
    {1'000'000, 1'000'000'000, 1e6, 0, 'm'},
};

}  // namespace

std::string ToMinimalString(int n) {
    for (const auto& [from, below, unit, decimals, suffix] : kAbbreviations) {
        if (n >= from && n < below)
            return NumberFormat::Trimmed(static_cast<float>(n) / unit, decimals) + suffix;
    }
    return std::to_string(n);
}

}  // namespace Corvane::IntegerExtensions
