#pragma once

#include <string>

/// Numbers as the player reads them: halves round away from zero, digits are not grouped, and the decimal
/// separator is the device's.
namespace Corvane::NumberFormat {

/// With exactly that many decimals.
std::string Fixed(double value, int decimals);

/// Without trailing zeros or a bare separator.
std::string Trimmed(double value, int maxDecimals);

}  // namespace Corvane::NumberFormat
