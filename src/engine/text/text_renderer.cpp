#include "engine/text/text_renderer.h"

namespace Engine {

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeText(fields);
    fields.Optional("size", size);
}

void TextRenderer::Draw(Painter& painter) {
    constexpr float kUnit = 1 / kInterfaceUnitsPerWorldUnit;
    const Affine toWorld = Object().LocalToWorld() * Affine{{kUnit, 0}, {0, kUnit}};
    DrawText(painter, toWorld, Rect::Around({0, 0}, size), kWhite);
}

}  // namespace Engine
