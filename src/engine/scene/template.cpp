#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace Engine {

SceneObject& TemplateAsset::Instantiate(SceneObject* parent) const {
    return Scene::Get().Copy(root, parent);
}

}  // namespace Engine
