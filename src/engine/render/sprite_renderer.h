#pragma once

#include "engine/render/fadeable.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws one sprite with its pivot on the object.
class SpriteRenderer final : public Renderer, public Fadeable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// The axis-aligned world rectangle around what it draws.
    Rect WorldBounds() const;

    /// Shader parameters of this renderer alone; 0 until set. See assets/shaders/sprite_effects.frag.
    void SetMaterialFloat(ShaderProperty property, float value);

    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    const Material* material = nullptr;
    Color color;
    DrawMode drawMode = DrawMode::Simple;
    /// The drawn size of a sliced or tiled sprite, in local units.
    Vec2 size{1, 1};

private:
    Rect LocalArea() const;

    ShaderFloats floats;
};

}  // namespace Engine
