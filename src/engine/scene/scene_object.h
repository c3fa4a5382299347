#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/lifetime.h"
#include "engine/scene/layers.h"

namespace Engine {

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// A node of the scene: a name, a transform, components and children. The scene owns it; make one through
/// `Scene` or a `Template`.
///
/// Positions are world units with y up; z is only carried along. Angles are degrees, counter-clockwise.
class SceneObject final : public Lifetime {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Deactivates it for good and frees it, with its children, at the end of the frame.
    void Destroy();
    /// The same after `seconds` of game time.
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return doomed; }

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    /// Makes it the last child of `newParent`, or of the scene when that is null.
    void SetParent(SceneObject* newParent, bool keepWorldTransform = true);
    /// Do not keep iterating across anything that re-parents.
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// The nearest descendant with that name; in "Tray/Battle" each name is sought below the one before.
    SceneObject* FindDescendant(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Vec3 Position() const;
    float Rotation() const;
    /// The product of its own and its ancestors' scales.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const {
        if (worldIsStale) RefreshWorld();
        return localToWorld;
    }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Its first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Tries itself, then its descendants depth first, active or not.
    template <class T>
    T* FindInChildren() const {
        if (T* match = Find<T>()) return match;
        for (const SceneObject* child : children) {
            if (T* match = child->FindInChildren<T>()) return match;
        }
        return nullptr;
    }

    /// Tries itself, then its ancestors.
    template <class T>
    T* FindInParents() const {
        if (T* match = Find<T>()) return match;
        return parent ? parent->FindInParents<T>() : nullptr;
    }

private:
    friend class Scene;
    friend class SceneLoader;

    SceneObject();

    Component& Add(ComponentFactory factory);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkWorldStale();
    void RefreshWorld() const;
    bool IsMirrored() const;

    std::string name;
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool persistent = false;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1};
    mutable Affine localToWorld;
    mutable float worldZ = 0;
    mutable bool worldIsStale = true;
};

}  // namespace Engine
