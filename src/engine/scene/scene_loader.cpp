#include "engine/scene/scene_loader.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/nearest_name.h"
#include "engine/assets/project_settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

/// The keys of an object that are not components.
constexpr std::string_view kObjectFields[] = {"name",     "active", "layer",   "position",
                                              "rotation", "scale",  "children"};

template <class Map>
std::vector<std::string_view> KeysOf(const Map& map) {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : map) keys.emplace_back(key);
    return keys;
}

}  // namespace

void SceneLoader::LoadAll() {
    for (const AssetFile& file : folder.List(Asset::kFolder, ".yaml")) MakeDataAsset(file);
    MakeTemplates();
    MakeScenes();
    ReadFields();
}

void SceneLoader::MakeDataAsset(const AssetFile& file) {
    auto parsed = folder.Parse(file);
    if (!parsed) return;
    const DataNode& node = keptNodes.emplace_back(std::move(*parsed));
    const DataNode* type = node.Find("type");
    if (!type) return folder.problems.Add(node, "type", "is required");
    const auto factory = types.assets.find(type->text);
    if (factory == types.assets.end()) {
        return folder.problems.Add(
            *type, "type",
            WithNearestName("no asset type named \"" + type->text + '"', type->text, KeysOf(types.assets)));
    }

    Asset& asset = AssetLibrary::Get().Add(file.name, factory->second());
    unread.push_back({&node, nullptr,
                      [&asset](Fields& fields) {
                          std::string typeName;
                          fields.Optional("type", typeName);
                          asset.Describe(fields);
                      },
                      &asset});
}

void SceneLoader::MakeTemplates() {
    std::vector<std::string> names;
    for (const AssetFile& file : folder.List(TemplateAsset::kFolder, ".yaml")) {
        auto parsed = folder.Parse(file);
        if (!parsed) continue;
        expander.AddTemplate(file.name, std::move(*parsed));
        names.push_back(file.name);
    }
    for (const std::string& name : names) {
        const SceneObject& root =
            MakeObject(expander.ExpandTemplate(name), *Scene::Get().shelf, name.substr(name.rfind('/') + 1));
        AssetLibrary::Get().Add(name, std::make_unique<TemplateAsset>(root));
    }
}

void SceneLoader::MakeScenes() {
    for (const std::string& name : ProjectSettings::Get().scenes) {
        AssetFile file = folder.File("scenes/" + name + ".yaml");
        file.name = name;
        MakeScene(file);
    }
}

void SceneLoader::MakeScene(const AssetFile& file) {
    const auto parsed = folder.Parse(file);
    if (!parsed) return;
    const DataNode* objects = parsed->Find("objects");
    if (!objects || objects->kind != DataNode::Kind::List || parsed->items.size() != 1) {
        return folder.problems.Add(*parsed, "objects", "a scene is this one list");
    }

    Scene& scene = Scene::Get();
    SceneObject& prototype = scene.Make({}, scene.shelf);
    scene.prototypes[file.name] = &prototype;
    for (const DataNode& object : objects->items) {
        MakeObject(keptNodes.emplace_back(expander.Expand(object)), prototype, {});
    }
}

SceneObject& SceneLoader::MakeObject(const DataNode& node, SceneObject& parent,
                                     std::string_view defaultName) {
    SceneObject& object = Scene::Get().Make(std::string(defaultName), &parent);
    ReadContext context{folder.problems};
    for (const DataNode& item : node.items) {
        const Reader reader(context, item, item.key);
        if (item.key == "name") {
            ReadPlain(reader, object.name);
        } else if (item.key == "active") {
            ReadPlain(reader, object.activeSelf);
        } else if (item.key == "layer") {
            ReadPlain(reader, object.layer);
        } else if (item.key == "position") {
            ReadPlain(reader, object.localPosition);
        } else if (item.key == "rotation") {
            ReadPlain(reader, object.localRotation);
        } else if (item.key == "scale" && item.kind == DataNode::Kind::Scalar) {
            ReadPlain(reader, object.localScale.x);
            object.localScale = Vec3(object.localScale.x);
        } else if (item.key == "scale") {
            ReadPlain(reader, object.localScale);
        } else if (item.key == "children") {
            for (const DataNode& child : item.items) MakeObject(child, object, {});
        } else {
            MakeComponent(item, object);
        }
    }
    return object;
}

void SceneLoader::MakeComponent(const DataNode& node, SceneObject& object) {
    const auto factory = types.components.find(node.key);
    if (factory == types.components.end()) {
        std::vector<std::string_view> known = KeysOf(types.components);
        known.insert(known.end(), std::begin(kObjectFields), std::end(kObjectFields));
        return folder.problems.Add(node, node.key,
                                   WithNearestName("unknown field or component type", node.key, known));
    }
    Component& component = object.Add(factory->second);
    unread.push_back({&node, &object, [&component](Fields& fields) {
                          fields.Optional("enabled", component.enabled);
                          component.Describe(fields);
                      }});
}

void SceneLoader::ReadFields() {
    std::vector<ReadContext> clean;
    for (const Unread& item : unread) {
        const std::size_t reportsBefore = folder.problems.ReportCount();
        ReadContext context{folder.problems, item.object, item.asset};
        Reader(context, *item.node, item.node->key).Record(item.describe);
        if (folder.problems.ReportCount() == reportsBefore) clean.push_back(std::move(context));
    }
    for (const ReadContext& context : clean) context.RunChecks();
}

}  // namespace Engine
