#include "app/game_types.h"

namespace Dumbwaiter {

Engine::TypeRegistry GameTypes() {
    Engine::TypeRegistry types;
    AddCorvaneTypes(types);
    AddDataTypes(types);
    AddGeneralTypes(types);
    AddHomeTypes(types);
    AddFightTypes(types);
    AddTutorialTypes(types);
    return types;
}

}  // namespace Dumbwaiter
