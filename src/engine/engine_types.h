#pragma once

#include "engine/scene/type_registry.h"

namespace Engine {

/// The engine's own components and assets.
void AddEngineTypes(TypeRegistry& types);

}  // namespace Engine
