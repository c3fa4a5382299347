#pragma once

namespace Corvane {

/// A flag through which a routine hands its result to its caller.
struct BoolRef {
    bool Value = false;
};

}  // namespace Corvane
