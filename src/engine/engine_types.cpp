#include "engine/engine_types.h"

namespace Engine {

void AddEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // Drawing

    // Animation

    // Interface

    // Physics and navigation
}

}  // namespace Engine
