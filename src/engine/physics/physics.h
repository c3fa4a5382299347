#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"

class b2DynamicTree;

namespace Engine {

/// Overlap tests between the enabled colliders. Nothing is pushed or simulated.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// A collider on one of `layers` that contains the point, as things stand now; null when there is none.
    /// Of several, the one whose layer comes first in the project's list wins, then the one enabled last.
    Collider* PointTest(Vec2 point, LayerMask layers);
    /// The same for a pointer: every layer but "Ignore Raycast", and no triggers.
    Collider* PointerTest(Vec2 point);

    /// The shapes of the colliders on `layers` that are not triggers, as things stand now.
    std::vector<Shape> SolidShapes(LayerMask layers);

    /// Reports new contacts, ordered by when the trigger was enabled and then by when the other collider
    /// was; called by `App`.
    void Step();

private:
    friend Collider;

    /// One side of a contact. It lapses when the collider is disabled, even if that is enabled again.
    struct Party {
        explicit Party(Collider& collider) : collider(&collider), serial(collider.serial) {}
        bool HasLapsed() const { return !collider || collider->serial != serial; }

        Handle<Collider> collider;
        std::uint64_t serial;
    };

    struct Contact {
        Party trigger;
        Party other;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    Collider* FindAt(Vec2 point, LayerMask layers, bool withTriggers);

    void Place(Collider& collider);
    void RemoveFromTree(Collider& collider);
    void FindOverlaps(const Collider& trigger);
    void FindNewContacts(Collider& trigger);
    static void Report(const Contact& contact);
    static void Tell(const SceneObject& listener, const Contact& contact);

    Roster<Collider> colliders;
    /// Holds those that triggers can touch.
    std::unique_ptr<b2DynamicTree> tree;
    std::uint64_t lastSerial = 0;
    std::vector<Collider*> overlaps;
    std::vector<Contact> contacts;
};

}  // namespace Engine
