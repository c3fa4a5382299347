#pragma once

#include "corvane/prelude.h"

/// The game is written in the framework's terms.
namespace Dumbwaiter {

using namespace Corvane;

}  // namespace Dumbwaiter
