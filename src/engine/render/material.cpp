#include "engine/render/material.h"

#include "engine/assets/codecs.h"
#include "engine/render/sprite.h"

namespace Engine {

void Material::Describe(Fields& fields) {
    fields.Optional("texture", texture);
    fields.Optional("additive", additive);
}

}  // namespace Engine
