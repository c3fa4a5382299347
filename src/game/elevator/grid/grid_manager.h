#pragma once

#include "corvane/grid_system/cv_grid_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/elevator/grid/tile.h"
#include "game/elevator/item_owner.h"

namespace Dumbwaiter::Game {

/// The inside of the lift: the cells of the level's shape, and the foods placed on them.
class GridManager final : public CVGridManager<GridManager, Tile, Pin>, public IItemOwner {
public:
    void Describe(Fields& fields) override;

    /// In the order in which they joined.
    const ItemList& Items() const { return items; }
    const std::string& Name() const override { return Object().Name(); }
    void AddItem(Item* item) override;
    void RemoveItem(Item* item) override { RemoveFirst(items, item); }

    /// Against dragging only.
    void LockItems(bool lockItems);
    /// The foods pulse during a fight.
    void AnimateItems();
    void StopAnimateItems();
    void ShowTiles(bool show);

    /// From one cell's centre to the next, in the grid's own space.
    Vec2 Pitch() const { return TileSize + Config->Padding; }
    /// The world scale at which a piece matches the cells.
    float ItemTargetScale() const { return GridTransform->LocalScale().x * ItemGridScale; }
    /// The world heights of the background's edges, once the grid is built.
    float TopPosition() const { return topPosition; }
    float BottomPosition() const { return bottomPosition; }
    void CheckTopPosition();
    void CheckBottomPosition();

    /// The local scale of a piece that lies on the grid.
    float ItemGridScale = 0.26973686F;
    /// Covers each cell that the shape leaves out within the background; none when unset.
    Engine::Template<Engine::SpriteRenderer> Gap;

private:
    void OnInitialize() override;
    void OnCreatingGrid(int x, int y, Tile& tile) override;
    void OnAfterCreateGrid() override;
    /// Fits the background around the cells that exist, and centres the two where the grid was placed.
    void CheckSize();
    float HalfWorldHeight() const { return TotalSize.y * 0.5F * GridTransform->WorldScale().y; }
    /// Lays `Gap` over the missing cells, reaching the background's rim where they border it.
    void CoverGaps();

    ItemList items;
    std::vector<Handle<SceneObject>> gaps;
    float topPosition = 0;
    float bottomPosition = 0;
    /// The lowest (x) and highest (y) row and column that have a cell.
    Vec2i _verticalIndex{};
    Vec2i _horizontalIndex{};
};

}  // namespace Dumbwaiter::Game
