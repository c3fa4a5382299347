#pragma once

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

    Vec2 offset{};
    /// Only a trigger looks for contacts, and only with colliders that are not triggers.
    bool isTrigger = false;
    LayerMask excludeLayers;
};

class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5F;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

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
