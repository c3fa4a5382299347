/*
 * Turns a flag into a number, 1 for true and 0 for false.
 */
#pragma once

namespace Corvane::BoolExtensions {

constexpr int ToInt(bool flag) {
    return flag ? 1 : 0;
}

}  // namespace Corvane::BoolExtensions
