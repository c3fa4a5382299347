#include "engine/render/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("material", material);
    fields.Optional("color", color);
    fields.Optional("drawMode", drawMode);
    fields.Optional("size", size);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    painter.DrawSprite(
        *sprite, Object().LocalToWorld(), LocalArea(),
        {.color = color, .mode = drawMode, .additive = material && material->additive, .effects = &floats});
}

Rect SpriteRenderer::WorldBounds() const {
    return Object().LocalToWorld().Bounds(LocalArea());
}

void SpriteRenderer::SetMaterialFloat(ShaderProperty property, float value) {
    floats.Set(property, value);
}

Rect SpriteRenderer::LocalArea() const {
    if (!sprite) return {};
    if (drawMode == DrawMode::Simple) return sprite->bounds;
    return {sprite->bounds.min / sprite->bounds.size * size, size};
}

}  // namespace Engine
