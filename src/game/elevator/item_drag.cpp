#include "corvane/screen_management/screen_manager.h"
#include "engine/core/saturate.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/services/haptics.h"
#include "game/effects/pooled_effect.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/item.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/game_manager.h"
#include "general/save_handler.h"
#include "general/settings_config.h"

namespace Dumbwaiter::Game {
namespace {

/// The piece whose own hit area, or whose pin's, hangs under `holder`.
Item* PieceOf(const SceneObject& holder) {
    const Pin* pin = holder.Find<Pin>();
    return pin ? pin->Owner() : holder.Find<Item>();
}

}  // namespace

void Item::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    constexpr float kLiftedScale = 1.1F;
    constexpr float kClickVolume = 0.1F;
    if (_lockDrag) return;

    isDragging = true;
    HidePanels();
    SetHitLayer("Ignore Raycast");
    SetSortingLayer("SelectedItem");

    SceneObject& object = Object();
    _dragBeginPosition = object.Position();
    _dragOffset = baseDragOffset - Vec2(0, Anchor().LocalPosition().y);
    _siblingIndex = object.SiblingIndex();
    _parent = object.Parent();
    object.SetParent(nullptr);

    ScaleTo(GridManager::Require().ItemTargetScale() * kLiftedScale);
    SettingsConfig::Play(&SettingsConfig::buttonClick, Engine::Track::Effects, kClickVolume);
}

void Item::OnFrame() {
    if (!isDragging) return;
    if (_lockDrag) return FinishDrag(false);
    FollowPointer(Engine::Input::Get().PointerPosition());
}

void Item::FollowPointer(Vec2 screenPosition) {
    const Engine::Camera& camera = ScreenManager::Camera();
    Object().SetPosition(
        {camera.ScreenToWorld(screenPosition) + _dragOffset, camera.Object().Position().z + 1});
}

void Item::OnEndDrag(const Engine::PointerEvent& event) {
    if (!isDragging) return;
    FollowPointer(event.position);
    FinishDrag(!event.canceled && !_lockDrag);
}

void Item::FinishDrag(bool isDrop) {
    isDragging = false;
    HidePanels();
    SetSortingLayer("Item");
    if (!isDrop || !TryDragEndAction(FindDropHit())) ReturnParent();
    if (IsInPool()) return;
    SetHitLayer("Item");
    boxCollider->Object().SetActive(!IsOnGrid());
}

Engine::Collider* Item::FindDropHit() const {
    using Engine::LayerMask;
    Engine::Physics& physics = Engine::Physics::Get();
    const Vec2 middle = Object().Position();
    const LayerMask targets = LayerMask::Of({"Item", "Tile", "Stock"});
    Engine::Collider* underMiddle = physics.PointTest(middle, targets);
    // The middle of a bent footprint may lie over a hole while all its squares are over cells.
    const bool isAnchorDeciding = !underMiddle || physics.PointTest(middle, LayerMask::Of({"Tile"}));
    return isAnchorDeciding ? physics.PointTest(Anchor().Position(), targets) : underMiddle;
}

bool Item::TryDragEndAction(const Engine::Collider* hit) {
    const SceneObject* holder = hit ? hit->Object().Parent() : nullptr;
    if (!holder) return false;

    if (Item* other = PieceOf(*holder)) {
        if (!TryMerge(*other)) return other->IsInTray() && TryAddToStock();
        StockManager::Require().AlignStock();
        return true;
    }
    if (const Tile* tile = holder->Find<Tile>()) return TryPlace(*tile);
    return holder->Find<StockManager>() && TryAddToStock();
}

void Item::ReturnParent() {
    Object().SetParent(_parent.Get());
    Object().SetSiblingIndex(_siblingIndex);
    if (IsInTray()) {
        // The tray sets the scale now.
        _dragTween.Kill();
        StockManager::Require().AlignStock();
        costPanel->SetActive(!isBought);
    } else {
        ScaleTo(GridManager::Require().ItemGridScale);
        Object().SetPosition(_dragBeginPosition);
    }
}

bool Item::TryAddToStock() {
    if (IsInTray()) return false;
    StockManager& tray = StockManager::Require();
    Unbound();
    SetOwner(&tray);
    _parent = tray.Container;
    ReturnParent();
    return true;
}

bool Item::TryMerge(const Tile& tile) {
    Item* other = tile.Slot() ? tile.Slot()->Owner() : nullptr;
    return other && TryMerge(*other);
}

bool Item::TryMerge(Item& item) {
    const bool areTwins = &item != this && item.data == data;
    if (!areTwins || !data->NextTier || _lockMerge || item._lockMerge || !TryPayForMerge(item)) return false;

    item.SetData(*data->NextTier);
    if (item.IsOnGrid()) item.AnnounceBoosts();
    for (const Pin* pin : item.CoveringPins()) MergeEffect::PlayAt(pin->Object().Position());
    SaveHandler::SetFoodUnlocked(item.Data());

    Unbound();
    AddToPool();
    return true;
}

bool Item::TryPayForMerge(Item& item) {
    const int ownPrice = isBought ? 0 : _cost;
    const int otherPrice = item.isBought ? 0 : item._cost;
    // Two offers merge for nothing, into a dearer offer.
    if (ownPrice > 0 && otherPrice > 0) return true;

    if (!GameManager::Require().TrySpendInGameCurrency(Engine::SaturatingAdd(ownPrice, otherPrice), false))
        return false;
    isBought = item.isBought = true;
    return true;
}

bool Item::TryPlace(const Tile& tile) {
    const Vec2i topLeftCell = GridManager::GetIndexOfTile(&tile) - _dragIndex;
    if (topLeftCell.x < 0 || topLeftCell.y < 0) return false;

    for (int column = 0; column < _pins.Width(); ++column) {
        for (int row = 0; row < _pins.Height(); ++row) {
            if (!_pins(column, row)) continue;
            const Tile* cell = GridManager::GetTile(topLeftCell.x + column, topLeftCell.y + row);
            if (!cell || !cell->Object().IsActive()) return false;
            const bool isOwnCell = cell->Slot() && cell->Slot()->Owner() == this;
            if (!cell->IsPlaceable() && !isOwnCell) return TryMerge(*cell);
        }
    }
    if (!TryPayForPlacing()) return false;
    if (!IsOnGrid()) AnnounceBoosts();
    SettleOnGrid(topLeftCell);
    return true;
}

bool Item::TryPayForPlacing() {
    constexpr float kPlaceVolume = 0.2F;
    if (isBought) {
        SettingsConfig::Play(&SettingsConfig::placeItem, Engine::Track::Effects, kPlaceVolume);
        Engine::Haptics::Get().PlayEmphasis(0.3F, 0.01F);
    } else {
        isBought = GameManager::Require().TrySpendInGameCurrency(_cost, true);
    }
    return isBought;
}

void Item::SettleOnGrid(Vec2i topLeftCell) {
    GridManager& grid = GridManager::Require();
    const auto cellUnder = [&](Vec2i square) -> Tile& {
        return *GridManager::Grid()(topLeftCell.x + square.x, topLeftCell.y + square.y);
    };

    Unbound();
    for (int column = 0; column < _pins.Width(); ++column) {
        for (int row = 0; row < _pins.Height(); ++row) {
            if (const auto& pin = _pins(column, row)) cellUnder({column, row}).Bound(*pin);
        }
    }
    _parent = grid.GridTransform;
    _siblingIndex = 0;
    Object().SetParent(_parent.Get());
    Object().SetLocalPosition(cellUnder(_dragIndex).Object().LocalPosition() -
                              Anchor().LocalPosition() * grid.ItemGridScale);
    ScaleTo(grid.ItemGridScale);
    SetOwner(&grid);
}

void Item::Unbound() {
    for (const Pin* pin : CoveringPins()) {
        if (Tile* cell = pin->Tile()) cell->UnBound();
    }
    if (!IsInTray()) return;
    StockManager& tray = StockManager::Require();
    tray.RemoveItem(this);
    tray.AlignStock();
}

}  // namespace Dumbwaiter::Game
