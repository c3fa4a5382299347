#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/interface_parts.h"

namespace Engine {
namespace {

/// Puts the cell's leading edge `distance` from that of its parent: the left on axis 0, the top on axis 1.
void PlaceCell(RectTransform& cell, int axis, float distance) {
    cell.anchorMin[axis] = cell.anchorMax[axis] = static_cast<float>(axis);
    const float length = cell.sizeDelta[axis];
    const float lowEdge = axis == 0 ? distance : -distance - length;
    cell.anchoredPosition[axis] = lowEdge + length * cell.pivot[axis];
}

float Gaps(std::size_t cellCount, float spacing) {
    return cellCount == 0 ? 0 : static_cast<float>(cellCount - 1) * spacing;
}

}  // namespace

void LayoutGroup::Padding::Describe(Fields& fields) {
    fields.Optional("left", left);
    fields.Optional("top", top);
    fields.Optional("right", right);
    fields.Optional("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("spacing", spacing);
    fields.Optional("fitContent", fitContent);
    CheckHasRectangle(fields, *this);
}

const std::vector<RectTransform*>& LayoutGroup::Cells() {
    cells.clear();
    for (const SceneObject* child : Object().Children()) {
        const InterfaceParts& parts = InterfaceParts::Of(*child);
        if (!child->IsActiveSelf() || child->IsDoomed() || !parts.rectangle) continue;
        // An inner group's size must be known before it can be given its place.
        if (parts.layout && parts.layout->IsEnabled() && parts.layout->fitContent) parts.layout->Arrange();
        cells.push_back(parts.rectangle);
    }
    return cells;
}

float LayoutGroup::FitLength(int axis, float needed) const {
    RectTransform& own = RequireRectangle(Object());
    if (fitContent) {
        own.sizeDelta[axis] = needed - own.ParentRect().size[axis] * (own.anchorMax - own.anchorMin)[axis];
    }
    return own.Size()[axis];
}

void LayoutGroup::LineUp(int axis) {
    const auto before = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const auto after = static_cast<float>(axis == 0 ? padding.right : padding.bottom);
    const std::vector<RectTransform*>& line = Cells();

    float needed = before + Gaps(line.size(), spacing) + after;
    for (const RectTransform* cell : line) needed += cell->sizeDelta[axis];

    float distance = before + (FitLength(axis, needed) - needed) / 2;
    for (RectTransform* cell : line) {
        PlaceCell(*cell, axis, distance);
        distance += cell->sizeDelta[axis] + spacing;
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("cellSize", cellSize);
    fields.Optional("maxColumns", maxColumns);
    fields.Check("cellSize", "must be at least 1, also with the spacing",
                 [this] { return std::min(cellSize.x, cellSize.y) + std::min(spacing, 0.0F) >= 1; });
}

void GridLayoutGroup::Arrange() {
    const Vec2 pitch = cellSize + spacing;
    const float width =
        RequireRectangle(Object()).Size().x - static_cast<float>(padding.left + padding.right);
    int columns = std::max(1, static_cast<int>((width + spacing) / pitch.x));
    if (maxColumns > 0) columns = std::min(columns, maxColumns);
    const auto& cells = Cells();
    columns = std::clamp(static_cast<int>(cells.size()), 1, columns);
    const float margin = (width + spacing - static_cast<float>(columns) * pitch.x) / 2;
    const Vec2 corner = Vec2(padding.left, padding.top) + Vec2(margin, 0);

    int index = 0;
    for (RectTransform* cell : cells) {
        const Vec2 distance = corner + Vec2(index % columns, index / columns) * pitch;
        cell->sizeDelta = cellSize;
        PlaceCell(*cell, 0, distance.x);
        PlaceCell(*cell, 1, distance.y);
        ++index;
    }
    const int rows = (index + columns - 1) / columns;
    FitLength(1, static_cast<float>(padding.top + padding.bottom) + static_cast<float>(rows) * cellSize.y +
                     Gaps(rows, spacing));
}

}  // namespace Engine
