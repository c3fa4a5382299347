#include "app/game_types.h"

namespace Dumbwaiter {

void AddCorvaneTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Dumbwaiter
