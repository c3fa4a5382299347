#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A file of assets/templates/: a tree of objects that is never active, only copied.
class TemplateAsset final : public Asset {
public:
    static constexpr std::string_view kFolder = "templates";

    explicit TemplateAsset(const SceneObject& root) : root(root) {}

    const SceneObject& Root() const { return root; }
    /// A copy with the template's local transform, as last child of `parent` or of the scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    const SceneObject& root;
};

/// A field that names a template whose root carries a `T`.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(const TemplateAsset* asset) : asset(asset) {}

    explicit operator bool() const { return asset != nullptr; }
    const T& Prototype() const { return *Within(asset->Root()); }
    T& Instantiate(SceneObject* parent = nullptr) const { return *Within(asset->Instantiate(parent)); }

    friend void ReadPlain(const Reader& reader, Template& value) {
        Codec<const TemplateAsset*>::Read(reader, value.asset);
        if (value.asset && !Within(value.asset->Root())) {
            reader.Fail('"' + value.asset->Path() + "\" has no " + ShortTypeName(typeid(T)));
            // Other files' checks still run, and may look at the prototype.
            value.asset = nullptr;
        }
    }

private:
    static auto* Within(auto& root) {
        if constexpr (std::same_as<T, SceneObject>) {
            return &root;
        } else {
            return root.template Find<T>();
        }
    }

    const TemplateAsset* asset = nullptr;
};

}  // namespace Engine
