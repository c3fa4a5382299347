#include "engine/text/text_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace Engine {

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeText(fields);
    fields.Optional("size", size);
    fields.Optional("plate", plate);
    fields.Optional("plateColor", plateColor);
    fields.Optional("platePadding", platePadding);
}

void TextRenderer::Draw(Painter& painter) {
    constexpr float kUnit = 1 / kInterfaceUnitsPerWorldUnit;
    const Affine toWorld = Object().LocalToWorld() * Affine{{kUnit, 0}, {0, kUnit}};
    const Rect area = Rect::Around({0, 0}, size);
    if (plate) DrawPlate(painter, toWorld, area);
    DrawText(painter, toWorld, area, kWhite);
}

void TextRenderer::DrawPlate(Painter& painter, const Affine& toWorld, const Rect& area) const {
    const float alpha = plateColor.a * color.a;
    const Rect text = LaidOutArea(area);
    if (!(alpha > 0) || text.size == Vec2{}) return;
    const Rect grown{text.min - platePadding, text.size + platePadding * 2.0F};
    const bool isSliced = plate->border != Vec4{};
    painter.DrawSprite(*plate, toWorld, grown,
                       {.color = plateColor.WithAlpha(alpha),
                        .mode = isSliced ? DrawMode::Sliced : DrawMode::Simple,
                        .unitScale = kInterfaceUnitsPerWorldUnit});
}

}  // namespace Engine
