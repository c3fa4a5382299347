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

    /// Called by the layout step.
    virtual void Arrange() = 0;

    Padding padding;
    float spacing = 0;
    /// Sizes its own rectangle to the children along the direction in which they line up.
    bool fitContent = false;

protected:
    /// The rectangles of the active children; the list is reused by the next call.
    const std::vector<RectTransform*>& Cells();
    /// Answers the length of its own rectangle on that axis, which becomes `needed` if it fits its content.
    float FitLength(int axis, float needed) const;
    /// One centred row (axis 0) or column (axis 1). Across it each child keeps its own anchors and position.
    void LineUp(int axis);

private:
    std::vector<RectTransform*> cells;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    void Arrange() override { LineUp(0); }
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    void Arrange() override { LineUp(1); }
};

/// Rows of as many cells of `cellSize` as fit, centred, from the top down.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

    Vec2 cellSize{100};
    /// 0 for no limit.
    int maxColumns = 0;
};

}  // namespace Engine
