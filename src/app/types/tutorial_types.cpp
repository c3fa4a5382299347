#include "app/game_types.h"

namespace Dumbwaiter {

void AddTutorialTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Dumbwaiter
