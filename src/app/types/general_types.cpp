#include "app/game_types.h"

namespace Dumbwaiter {

void AddGeneralTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Dumbwaiter
