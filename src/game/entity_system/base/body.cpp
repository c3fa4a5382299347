#include "game/entity_system/base/body.h"

namespace Dumbwaiter::Game {

void Body::Describe(Fields& fields) {
    fields.Required("Transform", Transform);
    fields.Required("Main", Main);
}

void Body::Setup(Sprites sprites) {
    if (!sprites.empty()) Main->sprite = sprites[0];
}

void Body::SetSortingOrder(int order) {
    Main->sortingOrder = order;
}

void Body::ChangeDirection(bool faceRight) {
    const auto turned = [&](Vec3 v) { return Vec3(faceRight ? std::abs(v.x) : -std::abs(v.x), v.y, v.z); };
    Transform->SetLocalScale(turned(Transform->LocalScale()));
    Transform->SetLocalPosition(turned(Transform->LocalPosition()));
}

void Body::ReturnToRest(std::initializer_list<SceneObject*> parts) {
    if (restPose.empty()) {
        for (SceneObject* part : parts)
            restPose.push_back({part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()});
    }
    for (const Pose& pose : restPose) {
        pose.part->SetLocalPosition(pose.position);
        pose.part->SetLocalRotation(pose.rotation);
        pose.part->SetLocalScale(pose.scale);
    }
}

}  // namespace Dumbwaiter::Game
