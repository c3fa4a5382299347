#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

SceneObject* FindNearest(const SceneObject& ancestor, std::string_view name) {
    std::vector<SceneObject*> queue = ancestor.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->Name() == name) return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

Task DestroyLater(SceneObject* object, float seconds) {
    co_await Delay{seconds};
    object->Destroy();
}

/// Leaves an axis alone where the divisor has flattened it.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (activeSelf == value || doomed) return;
    activeSelf = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // All flags change before any hook runs, so a hook sees the whole tree in its new state.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    if (active == (activeSelf && parent->active)) return;
    active = !active;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->PropagateActive(affected);
}

void SceneObject::Destroy() {
    if (doomed) return;
    doomed = true;
    Scene::Get().doomed.emplace_back(this);
    activeSelf = false;
    RefreshActive();
}

void SceneObject::DestroyAfter(float seconds) {
    StartTask(*this, DestroyLater(this, seconds));
}

SceneObject* SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldTransform) {
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) throw std::logic_error("an object cannot become its own descendant");
    }
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::erase(parent->children, this);
    parent = newParent ? newParent : Scene::Get().root;
    parent->children.push_back(this);
    MarkWorldStale();

    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(Divide(scale, parent->WorldScale(), localScale));
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::find(parent->children.begin(), parent->children.end(), this) -
                            parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = parent->children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::FindDescendant(std::string_view path) const {
    const std::size_t slash = path.find('/');
    SceneObject* first = FindNearest(*this, path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindDescendant(path.substr(slash + 1)) : first;
}

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkWorldStale();
}

Vec3 SceneObject::Position() const {
    const Vec2 origin = LocalToWorld().origin;
    return {origin, worldZ};
}

float SceneObject::Rotation() const {
    if (!parent) return 0;
    return parent->Rotation() + (parent->IsMirrored() ? -localRotation : localRotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

bool SceneObject::IsMirrored() const {
    const Vec3 scale = WorldScale();
    return scale.x * scale.y < 0;
}

void SceneObject::SetPosition(Vec3 value) {
    if (!Parent()) return SetLocalPosition(value);
    const Vec2 inPlane = parent->LocalToWorld().Inverse().Point(value);
    SetLocalPosition({inPlane, value.z - parent->worldZ});
}

void SceneObject::SetRotation(float degrees) {
    const float turn = degrees - parent->Rotation();
    SetLocalRotation(parent->IsMirrored() ? -turn : turn);
}

void SceneObject::MarkWorldStale() {
    // The descendants of a stale object are stale already.
    if (worldIsStale) return;
    worldIsStale = true;
    for (SceneObject* child : children) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    if (parent) {
        localToWorld = parent->LocalToWorld() * Affine::From(localPosition, localRotation, localScale);
        worldZ = parent->worldZ + localPosition.z;
    }
    worldIsStale = false;
}

Component& SceneObject::Add(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    component.object = this;
    component.factory = factory;
    component.Refresh();
    return component;
}

}  // namespace Engine
