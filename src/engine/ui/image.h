#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, Color tint) const override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// Null draws nothing, but can still be hit.
    const Sprite* sprite = nullptr;
    Color color;
    /// A sprite with borders is sliced unless this says `Tiled`.
    DrawMode drawMode = DrawMode::Simple;
    bool preserveAspect = false;
    /// A factor on the size of the sprite's borders and tiles.
    float borderScale = 1;
};

}  // namespace Engine
