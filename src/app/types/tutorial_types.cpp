#include "app/game_types.h"
#include "tutorial/tutorial_manager.h"

namespace Dumbwaiter {

void AddTutorialTypes(Engine::TypeRegistry& types) {
    types.Add<TutorialManager>();
}

}  // namespace Dumbwaiter
