#include "app/game_types.h"
#include "general/config_manager.h"

namespace Dumbwaiter {

void AddGeneralTypes(Engine::TypeRegistry& types) {
    types.Add<ConfigManager>();
}

}  // namespace Dumbwaiter
