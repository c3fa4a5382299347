#include "app/game_types.h"

namespace Dumbwaiter {

void AddDataTypes([[maybe_unused]] Engine::TypeRegistry& types) {}

}  // namespace Dumbwaiter
