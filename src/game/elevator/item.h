#pragma once

#include <vector>

#include "corvane/cv_ui/cv_button.h"
#include "corvane/object_pooler/pooling_behaviour.h"
#include "data/foods/item_data.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/elevator/item_owner.h"

namespace Dumbwaiter::Game {

class Pin;
class Tile;

/// A piece of food in the tray or on the grid. Dropped on free cells it is bought and placed, on its twin it
/// merges into the next tier, on the tray it is put back, and anywhere else it returns to where it was.
/// item.cpp holds its look, and item_drag.cpp these rules.
class Item final : public PoolingBehaviour<Item>, public Engine::DragHandler {
public:
    static Engine::ShaderProperty ShineLocation();
    static Engine::ShaderProperty ClipUvUp();

    void Describe(Fields& fields) override;

    /// A piece that has pins keeps them, and so its footprint.
    void SetData(const ItemData& food);
    const ItemData& Data() const { return *data; }
    void SetOwner(IItemOwner* newOwner);
    IItemOwner* Owner() const { return owner.Get(); }
    void PrintOwner() const;
    bool IsOnGrid() const;
    bool IsInTray() const;

    /// What it costs until it is bought.
    int Cost() const { return _cost; }
    void SetFree();
    bool IsBought() const { return isBought; }

    bool IsDragging() const { return isDragging; }
    /// A piece that is locked while it is dragged returns to where it was.
    void LockDrag(bool lockDrag) { _lockDrag = lockDrag; }
    void LockMerge(bool lockMerge) { _lockMerge = lockMerge; }
    bool IsDragLocked() const { return _lockDrag; }

    /// One for each covered square, by column and row of the footprint.
    const Matrix<Handle<Pin>>& Pins() const { return _pins; }
    /// The leftmost square of the lowest row: the cell under it decides where the piece lands.
    Vec2i AnchorIndex() const { return _dragIndex; }
    /// Of the picture, before any scaling.
    float Width() const { return spriteRenderer->sprite->bounds.size.x; }
    float Height() const { return spriteRenderer->sprite->bounds.size.y; }
    float PivotX() const { return (spriteRenderer->sprite->bounds.Center().x + 1) * 0.5F; }

    void ShowInformationPanel(bool show);
    void SetSortingOrder(int order);
    void StartPulse();
    void StopPulse();

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& /*event*/) override {}
    void OnEndDrag(const Engine::PointerEvent& event) override;

    /// Shows and hides the description.
    Handle<CVButton> Button;

private:
    void OnCreate() override;
    void OnGetFromPool() override;
    void OnAddToPool() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void CreatePins();
    /// Column by column.
    std::vector<Pin*> CoveringPins() const;
    SceneObject& Anchor() const;
    void CostSetup();
    void UpdateCostColor();
    void PositionCostPanel();
    void PositionInformationPanel();
    void HidePanels();
    void SetSortingLayer(std::string_view layer);
    void SetHitLayer(std::string_view layer);
    void ScaleTo(float scale);
    void AnnounceBoosts() const;

    void FollowPointer(Vec2 screenPosition);
    void FinishDrag(bool isDrop);
    Engine::Collider* FindDropHit() const;
    bool TryDragEndAction(const Engine::Collider* hit);
    void ReturnParent();
    bool TryAddToStock();
    bool TryMerge(Item& item);
    bool TryMerge(const Tile& tile);
    bool TryPayForMerge(Item& item);
    bool TryPlace(const Tile& tile);
    bool TryPayForPlacing();
    void SettleOnGrid(Vec2i topLeftCell);
    void Unbound();

    Handle<Engine::SpriteRenderer> spriteRenderer;
    Handle<Engine::SpriteRenderer> stickerSpriteRenderer;
    /// The hit area off the grid, on a child; on the grid the pins take its place.
    Handle<Engine::BoxCollider> boxCollider;
    Handle<Engine::Label> informationText;
    Handle<SceneObject> informationPanel;
    Handle<Engine::Label> costText;
    Handle<SceneObject> costPanel;
    /// Of the lowest row from the pointer, so that a finger does not hide it.
    Vec2 baseDragOffset{};

    const ItemData* data = nullptr;
    Handle<IItemOwner> owner;
    Matrix<Handle<Pin>> _pins;
    Vec2i _dragIndex{};
    int _cost = 0;
    bool isBought = false;
    bool isDragging = false;
    bool _lockDrag = false;
    bool _lockMerge = false;

    /// Where a refused drop returns it.
    Handle<SceneObject> _parent;
    int _siblingIndex = 0;
    Vec3 _dragBeginPosition{};
    Vec2 _dragOffset{};
    Tween _dragTween;
    Tween pulse;
};

}  // namespace Dumbwaiter::Game
