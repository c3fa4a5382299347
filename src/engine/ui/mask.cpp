#include "engine/ui/mask.h"

#include "engine/ui/interface_parts.h"

namespace Engine {

void Mask::Describe(Fields& fields) {
    CheckHasRectangle(fields, *this);
}

}  // namespace Engine
