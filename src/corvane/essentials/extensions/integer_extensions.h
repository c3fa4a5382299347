#pragma once

#include <string>

namespace Corvane::IntegerExtensions {

constexpr bool ToBool(int n) {
    return n != 0;
}

/// About three digits: "999", "1.23k", "12.3k", "123k", "2m". Negative numbers and billions stay plain.
std::string ToMinimalString(int n);

}  // namespace Corvane::IntegerExtensions
