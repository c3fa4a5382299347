#pragma once

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon along the object's recent path. It starts afresh whenever it is enabled.
class TrailRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    void Clear();
    /// World units along the ribbon.
    float Length() const;

    const Material* material = nullptr;
    /// From the head at 0 to the tail at 1.
    Gradient gradient;
    /// Seconds of game time.
    float lifetime = 0.2F;
    /// World units.
    float startWidth = 1;
    float endWidth = 0;

private:
    struct Point {
        Vec2 position{};
        float age = 0;
    };

    /// A cut across the ribbon.
    struct Rib {
        QuadCorner left;
        QuadCorner right;
    };

    void OnAfterFrame() override;
    void OnDisable() override;

    void TrimTail();
    Rib RibAt(std::size_t index) const;

    /// Oldest first.
    std::vector<Point> points;
};

}  // namespace Engine
