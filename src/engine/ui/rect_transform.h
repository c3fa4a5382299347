#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// An interface rectangle, placed by anchors within its parent's. Interface units, y up. The layout step puts
/// the object's local position on the pivot; under a parent without a rectangle the position is left alone.
///
/// In data: `anchorMin`, `anchorMax` (or `anchor` for both), `pivot`, and then `position` and `size`, or
/// `stretch: [left, top, right, bottom]` to fill the parent with those insets.
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The rectangle in the object's own space, from the current values; no layout step is needed first.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().size; }

    /// The lower left corner from `anchorMin`, and the upper right corner from `anchorMax`.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    /// Lays out this rectangle's subtree now instead of before the next drawing.
    void RebuildLayout();

    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    /// The pivot from the anchors.
    Vec2 anchoredPosition{};
    /// Its size less that of the anchors' rectangle.
    Vec2 sizeDelta{100};
};

}  // namespace Engine
