#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "corvane/object_pooler/pooling_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

/// One cell of a `CVGridManager`. It holds at most one item and refuses a second.
template <class TSelf, class TItem, class TManager>
class CVTile : public PoolingBehaviour<TSelf> {
public:
    void Describe(Fields& fields) override {
        fields.Required("SpriteRenderer", SpriteRenderer);
        fields.Required("Collider", Collider);
    }

    /// The item on it, or null.
    TItem* Slot() const { return slot.Get(); }
    bool IsEmpty() const { return !slot; }
    virtual bool IsPlaceable() const { return IsEmpty(); }

    /// Of its sprite, in world units.
    Vec2 Size() const { return SpriteRenderer->WorldBounds().size; }
    void SetSprite(const Engine::Sprite* sprite) { SpriteRenderer->sprite = sprite; }
    void SetColliderSize(Vec2 size) { Collider->size = size; }

    /// Without repeats: one null stands for all that are missing.
    std::vector<TSelf*> Neighbours() const {
        std::vector<TSelf*> tiles;
        for (TSelf* tile : {Up.Get(), Down.Get(), Left.Get(), Right.Get()}) {
            if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
        }
        return tiles;
    }

    std::vector<TSelf*> NeighboursHasItem() const {
        std::vector<TSelf*> tiles = Neighbours();
        std::erase_if(tiles, [](const TSelf* tile) { return !tile || tile->IsEmpty(); });
        return tiles;
    }

    virtual void Bind(int x, int y) {
        Index = {x, y};
        this->Object().SetName("Tile (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }

    /// Takes the item without moving it.
    bool Bound(TItem& item) {
        if (!IsEmpty()) return false;
        slot = &item;
        item.Bound(Self());
        return true;
    }

    /// Takes the item, moves it here, and queues the manager's `Process` for this tile.
    void Place(TItem& item) {
        if (!IsEmpty()) return;
        Seat(item);
        TManager::EnqueueItemPlacedTile(&Self());
    }

    /// Takes a new item from its pool and moves it here; `spawnedItem` is null after a refusal.
    bool Spawn(TItem*& spawnedItem) {
        spawnedItem = IsEmpty() ? TItem::GetFromPool() : nullptr;
        if (spawnedItem) Seat(*spawnedItem);
        return spawnedItem != nullptr;
    }

    /// Lets go of its item.
    virtual void UnBound() {
        if (IsEmpty()) return;
        slot->UnBound();
        slot = nullptr;
    }

    /// Gives its item back to its pool.
    void Clear() {
        TItem* item = Slot();
        if (!item) return;
        UnBound();
        item->AddToPool();
    }

    /// Named by index, not by sight: `Up` is (x, y + 1), which is drawn one row lower.
    Handle<TSelf> Up;
    Handle<TSelf> Down;
    Handle<TSelf> Left;
    Handle<TSelf> Right;
    Handle<Engine::SpriteRenderer> SpriteRenderer;
    Handle<Engine::BoxCollider> Collider;
    Vec2i Index{-1, -1};

private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }

    void Seat(TItem& item) {
        slot = &item;
        item.Place(Self());
    }

    Handle<TItem> slot;
};

}  // namespace Corvane
