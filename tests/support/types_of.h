#pragma once

#include "engine/scene/type_registry.h"

namespace Testing {

template <class... Types>
Engine::TypeRegistry TypesOf() {
    Engine::TypeRegistry types;
    types.Add<Types...>();
    return types;
}

}  // namespace Testing
