#pragma once

#include "engine/render/fadeable.h"
#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace Engine {

class Sprite;

/// Text in the world, at 100 interface units to one local unit.
class TextRenderer final : public Renderer, public TextBlock, public Fadeable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// The area around the object in which the text is laid out, in interface units.
    Vec2 size{1000, 200};
    /// Drawn behind the laid-out text, grown by `platePadding` on each side, and faded with the text, so that
    /// the text reads over any colour. None draws no plate.
    const Sprite* plate = nullptr;
    /// Tints the plate's own colours.
    Color plateColor = kWhite;
    /// Interface units.
    Vec2 platePadding{24, 8};

private:
    void DrawPlate(Painter& painter, const Affine& toWorld, const Rect& area) const;
};

}  // namespace Engine
