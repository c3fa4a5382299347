#pragma once

#include "engine/render/fadeable.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Draws the graphics below it, in scene order, at its own sorting layer and order. Its object needs a
/// `RectTransform`. Every interface element has a true world position, whatever the mode.
///
/// A canvas below another keeps its rectangle and ignores its mode: it only sorts by itself.
class Canvas final : public Renderer {
public:
    enum class Mode {
        /// Moved and scaled to cover the main camera's view, with at least 1080 by 1920 interface units.
        Screen,
        /// Stays where its object is; give that a scale of 0.01.
        World,
    };

    friend constexpr auto EnumEntries(Mode) {
        return EnumTable<Mode>({{"Screen", Mode::Screen}, {"World", Mode::World}});
    }

    /// How many interface units of a screen canvas one pixel covers.
    static float UnitsPerPixel();

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    RectTransform& Rectangle() const;
    /// Its size in screen pixels.
    Vec2 PixelSize() const;

    Mode mode = Mode::Screen;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Interface;

    /// Does nothing for a nested canvas, which is laid out with the outermost.
    void Layout();
    bool IsNested() const;
    void CoverView();
};

/// Fades and switches everything below it.
class CanvasGroup final : public Component, public Fadeable {
public:
    void Describe(Fields& fields) override;

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine
