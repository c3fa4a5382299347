#include "app/game_types.h"

namespace Dumbwaiter {

void AddFightTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Dumbwaiter
