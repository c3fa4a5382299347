/*
 * Turns a broken check into a Failure, whose message is put together only once the check has
 * failed.
 */
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace Soak {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!holds) throw Failure(fmt::format(otherwise, std::forward<Args>(args)...));
}

}  // namespace Soak
