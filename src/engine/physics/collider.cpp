/*
 * Describes collider settings with their limits, registers colliders with the physics service
 * while they are enabled, and builds their world shapes on request.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("offset", offset);
    fields.Optional("isTrigger", isTrigger);
    fields.Optional("excludeLayers", excludeLayers);
}

RigidBody* Collider::AttachedBody() const {
    return Object().FindInParents<RigidBody>();
}

void Collider::OnEnable() {
    Physics::Get().Add(*this);
}

void Collider::OnDisable() {
    // This also discards the remembered contacts, so enabling again reports overlaps that persist.
    Physics::Get().Remove(*this);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Check("radius", "must not be negative", [this] { return radius >= 0; });
}

Shape CircleCollider::WorldShape() const {
    // Built from the transform at each call, so it can be newer than the shape kept by the last
    // physics step.
    return Shape::Circle(Object().LocalToWorld(), offset, radius);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
    fields.Check("size", "must not be negative", [this] { return size.x >= 0 && size.y >= 0; });
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Object().LocalToWorld(), offset, size);
}

}  // namespace Engine
