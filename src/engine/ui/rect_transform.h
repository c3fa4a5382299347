#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

/// An interface rectangle, placed by anchors within its parent's. Interface units, y up. The layout step puts
/// the object's local position on the pivot; under a parent without a rectangle the position is left alone.
/// Moving the object itself works too: the next layout step turns that into an anchored position.
///
/// In data: `anchorMin`, `anchorMax` (or `anchor` for both), `pivot`, and then `position` and `size`, or
/// `stretch: [left, top, right, bottom]` to fill the parent with those insets (or the anchors' rectangle,
/// where they are apart).
class RectTransform final : public Component {
public:
    /// The object's rectangle, or null; unlike `Find` it costs no search.
    static RectTransform* Of(const SceneObject& object);

    void Describe(Fields& fields) override;

    /// The rectangle in the object's own space, from the current values; no layout step is needed first.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().size; }
    /// The axis-aligned world rectangle around it, as last laid out.
    Rect WorldBounds() const;
    /// The parent's rectangle in the parent's space; empty when the parent has none.
    Rect ParentRect() const;
    /// Where the anchors put the pivot, in the parent's space.
    Vec2 PivotPosition() const { return PivotWithin(ParentRect()); }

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

private:
    /// What the layout step last did, by which it tells who has moved the object since.
    struct Placement {
        const SceneObject* parent = nullptr;
        Vec2 anchoredPosition{};
        Vec2 localPosition{};
    };

    static void LayoutSubtree(SceneObject& object, const Rect* parentRect);

    void ApplyShorthands();
    Rect RectWithin(const Rect& parentRect) const;
    Vec2 PivotWithin(const Rect& parentRect) const;
    void Place(const Rect& parentRect);

    Placement placed;
    /// Set only while data is being read.
    std::optional<Vec2> anchorShorthand;
    std::optional<Vec4> stretchShorthand;
};

}  // namespace Engine
