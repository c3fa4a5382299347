#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Label final : public Graphic, public TextBlock {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, Color tint) const override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
};

}  // namespace Engine
