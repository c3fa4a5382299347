#pragma once

#include <string>

#include "corvane/object_pooler/pooling_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

/// What sits on a `CVTile`. Bind and place it through the tile, which calls the operations here.
template <class TSelf, class TTile, class TManager>
class CVItem : public PoolingBehaviour<TSelf> {
public:
    void Describe(Fields& fields) override {
        fields.Optional("SpriteRenderer", SpriteRenderer);
        fields.Optional("Collider", Collider);
    }

    /// The tile that it is bound to, or null.
    TTile* Tile() const { return boundTile.Get(); }

    /// Of its sprite, in world units.
    Vec2 Size() const { return SpriteRenderer->WorldBounds().size; }

    const std::string& SortingLayer() const { return SpriteRenderer->sortingLayer.Name(); }
    void SetSortingLayer(const std::string& sortingLayer) {
        SpriteRenderer->sortingLayer = Engine::SortingLayer::Named(sortingLayer);
        OnSortingLayerChange(sortingLayer);
    }

    int SortingOrder() const { return SpriteRenderer->sortingOrder; }
    void SetSortingOrder(int sortingOrder) {
        SpriteRenderer->sortingOrder = sortingOrder;
        OnSortingOrderChange(sortingOrder);
    }

    virtual void Bound(TTile& tile) {
        boundTile = &tile;
        OnBound.Raise();
    }

    virtual void UnBound() {
        boundTile = nullptr;
        OnUnBound.Raise();
    }

    /// Binds it, and makes it a child of the tile, drawn just in front.
    virtual void Place(TTile& tile) {
        Bound(tile);
        this->Object().SetParent(&tile.Object());
        this->Object().SetLocalPosition(Vec3(0));
        SetSortingLayer(tile.SpriteRenderer->sortingLayer.Name());
        SetSortingOrder(tile.SpriteRenderer->sortingOrder + 1);
        OnPlace.Raise();
    }

    Event<> OnPlace;
    Event<> OnBound;
    Event<> OnUnBound;
    /// An item without one cannot be placed, measured or sorted, only bound.
    Handle<Engine::SpriteRenderer> SpriteRenderer;
    Handle<Engine::BoxCollider> Collider;

protected:
    void OnAddToPool() override {
        if (boundTile) boundTile->UnBound();
    }

    void OnFirstFrame() override {
        if (Collider && SpriteRenderer) Collider->size = Size();
    }

    virtual void OnSortingLayerChange(const std::string& /*sortingLayer*/) {}
    virtual void OnSortingOrderChange(int /*sortingOrder*/) {}

private:
    Handle<TTile> boundTile;
};

}  // namespace Corvane
