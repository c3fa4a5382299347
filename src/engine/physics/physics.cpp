/*
 * Answers point queries and reports when triggers begin to overlap solid colliders. Point queries
 * walk the roster with shapes computed on the spot, while Step uses the shapes it has just placed
 * and a Box2D tree of the solid ones. Step places the colliders, compares each trigger's overlaps
 * with those of the step before, and calls handlers last. A serial stands for one enabling of a
 * collider, so a gathered contact can be dropped if a handler has since disabled a party to it.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include <box2d/b2_dynamic_tree.h>

#include "engine/assets/project_settings.h"

namespace Engine {
namespace {

b2AABB BoundsOf(const Shape& shape) {
    const Rect bounds = shape.Bounds();
    return {{bounds.min.x, bounds.min.y}, {bounds.Max().x, bounds.Max().y}};
}

bool Excludes(const Collider& collider, const Collider& other) {
    return collider.excludeLayers.Contains(other.Object().GetLayer());
}

bool ShareBody(const Collider& a, const Collider& b) {
    const RigidBody* body = a.AttachedBody();
    // Without the null test, two colliders that have no body would count as sharing one.
    return body && body == b.AttachedBody();
}

/// Gathers the colliders that a query of the tree comes across.
struct Gatherer {
    bool QueryCallback(int proxy) {
        found.push_back(static_cast<Collider*>(tree.GetUserData(proxy)));
        return true;
    }

    const b2DynamicTree& tree;
    std::vector<Collider*>& found;
};

}  // namespace

Physics::Physics() : tree(std::make_unique<b2DynamicTree>()) {}

Physics::~Physics() = default;

Collider* Physics::PointTest(Vec2 point, LayerMask layers) {
    return FindAt(point, layers, true);
}

Collider* Physics::PointerTest(Vec2 point) {
    constexpr std::string_view kIgnoredLayer = "Ignore Raycast";
    const auto& layers = ProjectSettings::Get().layers;
    const bool hasLayer = std::find(layers.begin(), layers.end(), kIgnoredLayer) != layers.end();
    const LayerMask ignored = hasLayer ? LayerMask::Of({kIgnoredLayer}) : LayerMask{};
    return FindAt(point, {~ignored.bits}, false);
}

// The tree is only as fresh as the last step, and refreshing it would cost more than this walk.
Collider* Physics::FindAt(Vec2 point, LayerMask layers, bool withTriggers) {
    Collider* best = nullptr;
    colliders.ForEach([&](Collider& collider) {
        const Layer layer = collider.Object().GetLayer();
        if (!layers.Contains(layer) || (collider.isTrigger && !withTriggers)) return;
        // An equal index passes, so a later collider on the same layer takes over. With the best
        // on index 2, one on 3 is skipped, while one on 2 or 1 replaces it if it contains the
        // point.
        if (best && best->Object().GetLayer().index < layer.index) return;
        if (collider.WorldShape().Contains(point)) best = &collider;
    });
    return best;
}

std::vector<Shape> Physics::SolidShapes(LayerMask layers) {
    std::vector<Shape> shapes;
    colliders.ForEach([&](const Collider& collider) {
        if (collider.isTrigger || !layers.Contains(collider.Object().GetLayer())) return;
        if (const Shape shape = collider.WorldShape(); !shape.IsEmpty()) shapes.push_back(shape);
    });
    return shapes;
}

void Physics::Step() {
    contacts.clear();
    // All must be placed before any trigger looks, since the overlap test reads the placed shapes
    // of both sides.
    colliders.ForEach([&](Collider& collider) { Place(collider); });
    colliders.ForEach([&](Collider& collider) {
        if (collider.isTrigger) FindNewContacts(collider);
    });
    for (const Contact& contact : contacts) Report(contact);
}

void Physics::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    colliders.Add(collider);
}

void Physics::Remove(Collider& collider) {
    colliders.Remove(collider);
    RemoveFromTree(collider);
    // A trigger that remembers serial 5 sees this collider as new once it returns with, say, 9.
    collider.serial = 0;
    collider.touching.clear();
}

void Physics::Place(Collider& collider) {
    collider.placed = collider.WorldShape();
    if (!collider.isTrigger) collider.touching.clear();

    if (collider.isTrigger || collider.placed.IsEmpty()) {
        RemoveFromTree(collider);
    } else if (collider.proxy) {
        tree->MoveProxy(*collider.proxy, BoundsOf(collider.placed), {0, 0});
    } else {
        collider.proxy = tree->CreateProxy(BoundsOf(collider.placed), &collider);
    }
}

void Physics::RemoveFromTree(Collider& collider) {
    if (collider.proxy) tree->DestroyProxy(*collider.proxy);
    collider.proxy.reset();
}

void Physics::FindOverlaps(const Collider& trigger) {
    overlaps.clear();
    if (trigger.placed.IsEmpty()) return;
    Gatherer gatherer{*tree, overlaps};
    tree->Query(&gatherer, BoundsOf(trigger.placed));
    // The tree compares enlarged bounds, so its finds are mere candidates. Either side's mask can
    // rule out the pair.
    std::erase_if(overlaps, [&](const Collider* other) {
        return Excludes(trigger, *other) || Excludes(*other, trigger) ||
               !trigger.placed.Overlaps(other->placed);
    });
    // The tree's order follows its layout; sorting by serial fixes the order of reports and allows
    // the binary search in FindNewContacts.
    std::sort(overlaps.begin(), overlaps.end(),
              [](const Collider* a, const Collider* b) { return a->serial < b->serial; });
}

void Physics::FindNewContacts(Collider& trigger) {
    FindOverlaps(trigger);
    std::vector<std::uint64_t>& touching = trigger.touching;
    for (Collider* other : overlaps) {
        const bool isNew = !std::binary_search(touching.begin(), touching.end(), other->serial);
        if (isNew && !ShareBody(trigger, *other)) contacts.push_back({Party(trigger), Party(*other)});
    }
    // Overlaps within one body are remembered too, though not reported. Going from {3, 7} to {3,
    // 9} reports 9 and forgets 7, which counts as new if it returns.
    touching.clear();
    for (const Collider* other : overlaps) touching.push_back(other->serial);
}

void Physics::Report(const Contact& contact) {
    if (contact.trigger.HasLapsed()) return;
    const SceneObject& object = contact.trigger.collider->Object();
    const RigidBody* body = contact.trigger.collider->AttachedBody();
    Tell(object, contact);
    // The body is told only if it sits on another object, or the same handlers would hear of the
    // contact twice.
    if (body && &body->Object() != &object) Tell(body->Object(), contact);
}

void Physics::Tell(const SceneObject& listener, const Contact& contact) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < listener.Components().size(); ++i) {
        // Tested anew for each component, because the handler before it may have disabled either
        // collider.
        if (contact.trigger.HasLapsed() || contact.other.HasLapsed()) return;
        Component& component = *listener.Components()[i];
        auto* handler = dynamic_cast<TriggerHandler*>(&component);
        if (handler && component.IsActiveAndEnabled()) handler->OnTriggerEnter(*contact.other.collider);
    }
}

}  // namespace Engine
