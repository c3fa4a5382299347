#include "engine/ui/image.h"

#include <algorithm>

namespace Engine {
namespace {

Rect FitWithin(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.size / shape;
    return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("color", color);
    fields.Optional("drawMode", drawMode);
    fields.Optional("preserveAspect", preserveAspect);
    fields.Optional("borderScale", borderScale);
    fields.Check("borderScale", "must be above 0", [this] { return borderScale > 0; });
}

void Image::Draw(Painter& painter, Color tint) const {
    if (!sprite || color.a <= 0) return;
    Rect area = Rectangle().LocalRect();
    if (area.size.x <= 0 || area.size.y <= 0) return;
    if (preserveAspect) area = FitWithin(area, sprite->bounds.size);

    const bool isSliced = drawMode != DrawMode::Tiled && sprite->border != Vec4{};
    painter.DrawSprite(*sprite, Object().LocalToWorld(), area,
                       {.color = color * tint,
                        .mode = isSliced ? DrawMode::Sliced : drawMode,
                        .unitScale = kInterfaceUnitsPerWorldUnit * borderScale});
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rectangle = Rectangle();
    rectangle.anchorMax = rectangle.anchorMin;
    rectangle.sizeDelta = sprite->bounds.size * kInterfaceUnitsPerWorldUnit;
}

}  // namespace Engine
