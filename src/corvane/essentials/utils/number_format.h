#pragma once

#include <string>

/// Numbers as the player reads them: halves round away from zero, digits are not grouped, and the decimal
/// separator is the device's.
namespace Corvane::NumberFormat {

/// With exactly that many decimals, rounding the value as its shortest decimal form reads, so that a float of
/// 1.005 shows 1.01 at two decimals and 1e6 shows 1000000.000000 at six.
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);

/// Without trailing zeros or a bare separator.
std::string Trimmed(double value, int maxDecimals);

}  // namespace Corvane::NumberFormat
