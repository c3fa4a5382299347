#pragma once

#include <deque>
#include <functional>

#include "engine/assets/asset_folder.h"
#include "engine/scene/template_expander.h"
#include "engine/scene/type_registry.h"

namespace Engine {

/// Loads the data assets, templates and scenes at launch, reporting to the folder's problems. Everything is
/// made before any field is read, so files may refer to each other in any order.
class SceneLoader {
public:
    SceneLoader(AssetFolder& folder, const TypeRegistry& types)
        : folder(folder), types(types), expander(folder.problems) {}

    void LoadAll();

private:
    /// An asset or component whose fields are still to be read.
    struct Unread {
        const DataNode* node = nullptr;
        SceneObject* object = nullptr;
        std::function<void(Fields&)> describe;
        const Asset* asset = nullptr;
    };

    void MakeDataAsset(const AssetFile& file);
    void MakeTemplates();
    void MakeScenes();
    void MakeScene(const AssetFile& file);
    SceneObject& MakeObject(const DataNode& node, SceneObject& parent, std::string_view defaultName);
    void MakeComponent(const DataNode& node, SceneObject& object);
    void ReadFields();

    AssetFolder& folder;
    const TypeRegistry& types;
    TemplateExpander expander;
    std::deque<DataNode> keptNodes;
    std::vector<Unread> unread;
};

}  // namespace Engine
