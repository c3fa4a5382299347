#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// An orthographic view centred on its object.
class Camera final : public Component {
public:
    /// The scene's active camera, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// The world rectangle that fills the screen.
    Rect VisibleArea() const;
    /// From 0 to 1 across the screen.
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// Half the visible height in world units.
    float orthographicSize = 9.6F;
    Color background{0, 0, 0, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows a line for this frame, on top of everything.
void DrawDebugLine(Vec2 from, Vec2 to, Color color);

}  // namespace Engine
