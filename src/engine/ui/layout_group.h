#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Places the active children of its object in sibling order, by setting their anchors and positions.
class LayoutGroup : public Component {
public:
    struct Padding {
        void Describe(Fields& fields);

        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    void Describe(Fields& fields) override;

    Padding padding;
    float spacing = 0;
    /// Sizes its own rectangle to the children along the direction in which they line up.
    bool fitContent = false;
};

class HorizontalLayoutGroup final : public LayoutGroup {};
class VerticalLayoutGroup final : public LayoutGroup {};
/// Rows of as many cells of `cellSize` as fit, centred.
class GridLayoutGroup final : public LayoutGroup {};

}  // namespace Engine
