#pragma once

#include "engine/scene/type_registry.h"

namespace Dumbwaiter {

/// Every component and asset type above the engine that data may name.
Engine::TypeRegistry GameTypes();

// One list for each layer, in types/.
void AddCorvaneTypes(Engine::TypeRegistry& types);
void AddDataTypes(Engine::TypeRegistry& types);
void AddGeneralTypes(Engine::TypeRegistry& types);
void AddHomeTypes(Engine::TypeRegistry& types);
void AddFightTypes(Engine::TypeRegistry& types);
void AddTutorialTypes(Engine::TypeRegistry& types);

}  // namespace Dumbwaiter
