#include "game/elevator/grid/grid_manager.h"

#include "engine/tween/tweens.h"
#include "game/elevator/item.h"
#include "game/game_manager.h"

namespace Dumbwaiter::Game {
namespace {

void Widen(Vec2i& range, int index) {
    range = {std::min(range.x, index), std::max(range.y, index)};
}

int CountIn(Vec2i range) {
    return range.y - range.x + 1;
}

}  // namespace

void GridManager::Describe(Fields& fields) {
    CVGridManager::Describe(fields);
    fields.Optional("ItemGridScale", ItemGridScale);
    fields.Optional("Gap", Gap);
}

void GridManager::AddItem(Item* item) {
    items.emplace_back(item);
}

void GridManager::LockItems(bool lockItems) {
    for (const Handle<Item>& piece : items) piece->LockDrag(lockItems);
}

void GridManager::AnimateItems() {
    for (const Handle<Item>& piece : items) piece->StartPulse();
}

void GridManager::StopAnimateItems() {
    for (const Handle<Item>& piece : items) piece->StopPulse();
}

void GridManager::ShowTiles(bool show) {
    constexpr float kFadeSeconds = 0.5F;
    for (const Handle<Tile>& tile : Grid())
        Engine::Tweens::Fade(*tile->SpriteRenderer, show ? 1 : 0, kFadeSeconds);
}

void GridManager::OnInitialize() {
    CVGridManager::OnInitialize();
    CheckSize();
}

void GridManager::OnCreatingGrid(int x, int y, Tile& tile) {
    CVGridManager::OnCreatingGrid(x, y, tile);
    const Matrix<int>& shape = GameManager::Require().CurrentLevel().Shape;
    if (!shape.Contains(x, y)) return;
    tile.Object().SetActive(shape(x, y) > 0);
    tile.CanUnlockByRewardedVideo(shape(x, y) == LevelData::kLockedCell);
    tile.SetColliderSize(tile.Size() + Config->Padding);
}

void GridManager::OnAfterCreateGrid() {
    _horizontalIndex = {Width() - 1, 0};
    _verticalIndex = {Height() - 1, 0};
    for (const Handle<Tile>& tile : Grid()) {
        if (!tile->Object().IsActiveSelf()) continue;
        Widen(_horizontalIndex, tile->Index.x);
        Widen(_verticalIndex, tile->Index.y);
    }
    TotalSize =
        GridLayout::TotalSize(*Config, {CountIn(_horizontalIndex), CountIn(_verticalIndex)}, TileSize);
    CoverGaps();
}

void GridManager::CoverGaps() {
    for (const Handle<SceneObject>& gap : gaps) {
        if (gap) gap->Destroy();
    }
    gaps.clear();
    if (!Gap) return;

    const Vec2 pitch = Pitch();
    const Vec4 margin = Config->Margin;
    for (int y = _verticalIndex.x; y <= _verticalIndex.y; ++y) {
        for (int x = _horizontalIndex.x; x <= _horizontalIndex.y; ++x) {
            const Tile& tile = *Grid()(x, y);
            if (tile.Object().IsActiveSelf()) continue;
            // Left, top, right and bottom: how far past the cell it reaches.
            const Vec4 reach{x == _horizontalIndex.x ? margin.x - Config->Padding.x * 0.5F : 0,
                             y == _verticalIndex.x ? margin.y - Config->Padding.y * 0.5F : 0,
                             x == _horizontalIndex.y ? margin.z - Config->Padding.x * 0.5F : 0,
                             y == _verticalIndex.y ? margin.w - Config->Padding.y * 0.5F : 0};
            Engine::SpriteRenderer& cover = Gap.Instantiate(GridTransform.Get());
            cover.size = pitch + Vec2(reach.x + reach.z, reach.y + reach.w);
            const Vec2 shift{(reach.z - reach.x) * 0.5F, (reach.y - reach.w) * 0.5F};
            cover.Object().SetLocalPosition(tile.Object().LocalPosition() + Vec3(shift, 0));
            gaps.emplace_back(&cover.Object());
        }
    }
}

void GridManager::CheckSize() {
    const Vec3 topLeft = Grid()(_horizontalIndex.x, _verticalIndex.x)->Object().LocalPosition();
    const Vec3 bottomRight = Grid()(_horizontalIndex.y, _verticalIndex.y)->Object().LocalPosition();
    const Vec4 margin = Config->Margin;
    const Vec3 center = (topLeft + bottomRight + Vec3(margin.z - margin.x, margin.y - margin.w, 0)) * 0.5F;
    SpriteRenderer->size = TotalSize;
    SpriteRenderer->Object().SetLocalPosition(center);

    // Measured before the move, which brings the background's centre to where the grid stands now.
    CheckTopPosition();
    CheckBottomPosition();
    GridTransform->SetPosition(GridTransform->Position() -
                               Vec3(Vec2(center * GridTransform->WorldScale()), 0));
}

void GridManager::CheckTopPosition() {
    topPosition = GridTransform->Position().y + HalfWorldHeight();
}

void GridManager::CheckBottomPosition() {
    bottomPosition = GridTransform->Position().y - HalfWorldHeight();
}

}  // namespace Dumbwaiter::Game
