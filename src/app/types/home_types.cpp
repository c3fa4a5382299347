#include "app/game_types.h"

namespace Dumbwaiter {

void AddHomeTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Dumbwaiter
