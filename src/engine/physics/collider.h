#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gathers the colliders on its object and its descendants into one thing that can be touched.
class RigidBody final : public Component {};

/// A shape for contacts, point tests and pointer hits. It follows its object's transform and layer.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// The nearest body on its object or an ancestor, or null.
    RigidBody* AttachedBody() const;
    virtual Shape WorldShape() const = 0;

    Vec2 offset{};
    /// Only a trigger looks for contacts, and only with colliders that are not triggers.
    bool isTrigger = false;
    LayerMask excludeLayers;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    /// Rises from one enabling of a collider to the next; 0 while it is disabled.
    std::uint64_t serial = 0;
    /// As of the last physics step: its shape, its leaf in the tree, and the sorted serials that it overlaps.
    Shape placed;
    std::optional<int> proxy;
    std::vector<std::uint64_t> touching;
};

class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float radius = 0.5F;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    Vec2 size{1, 1};
};

/// Told when a trigger on the same object, or on its body, begins to overlap another collider. A collider
/// that is disabled forgets its contacts.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerHandler() = default;
};

}  // namespace Engine
