#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/assets/project_settings.h"
#include "engine/core/algorithm.h"
#include "engine/core/scheduler.h"

namespace Engine {
namespace {

/// Destroys the matching children of `root`, also those that the hooks of the others put there.
template <class Matches, class FreeDoomed>
void DestroyChildren(const SceneObject& root, const Matches& matches, const FreeDoomed& freeDoomed) {
    do {
        for (SceneObject* object : std::vector(root.Children())) {
            if (matches(object)) object->Destroy();
        }
        freeDoomed();
    } while (std::any_of(root.Children().begin(), root.Children().end(), matches));
}

}  // namespace

Scene::Scene() : root(&Make({}, nullptr)), shelf(&Make({}, nullptr)) {
    root->active = true;
}

Scene::~Scene() = default;

void Scene::Load(std::string_view sceneName) {
    const auto& scenes = ProjectSettings::Get().scenes;
    const auto found = std::find(scenes.begin(), scenes.end(), sceneName);
    if (found == scenes.end()) throw std::out_of_range("no scene named " + std::string(sceneName));
    Load(static_cast<int>(found - scenes.begin()));
}

void Scene::Load(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= std::ssize(ProjectSettings::Get().scenes)) {
        throw std::out_of_range("no scene with index " + std::to_string(sceneIndex));
    }
    pendingLoad = sceneIndex;
}

SceneObject& Scene::Make(std::string objectName, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(objectName);
    object->parent = parent;
    if (parent) parent->children.push_back(object.get());
    ++createdCount;

    const std::size_t slot = object->Id().index;
    if (slot >= objects.size()) objects.resize(slot + 1);
    objects[slot] = std::move(object);
    return *objects[slot];
}

SceneObject& Scene::Create(std::string objectName, SceneObject* parent) {
    SceneObject& object = Make(std::move(objectName), parent ? parent : root);
    object.RefreshActive();
    return object;
}

SceneObject& Scene::Copy(const SceneObject& source, SceneObject* parent) {
    Remap remap;
    SceneObject& copy = CopyShape(source, nullptr, remap);
    CopyContents(source, remap);
    // Attached last, since the parent may lie within the source.
    copy.parent = parent ? parent : root;
    copy.parent->children.push_back(&copy);
    copy.RefreshActive();
    return copy;
}

SceneObject& Scene::CopyShape(const SceneObject& source, SceneObject* parent, Remap& remap) {
    SceneObject& copy = Make(source.name, parent);
    copy.layer = source.layer;
    copy.activeSelf = source.activeSelf;
    copy.localPosition = source.localPosition;
    copy.localRotation = source.localRotation;
    copy.localScale = source.localScale;
    remap[&source] = &copy;
    for (const auto& component : source.components) {
        Component& twin = copy.Add(component->factory);
        twin.enabled = component->enabled;
        remap[component.get()] = &twin;
    }
    for (const SceneObject* child : source.children) {
        if (!child->doomed) CopyShape(*child, &copy, remap);
    }
    return copy;
}

void Scene::CopyContents(const SceneObject& source, const Remap& remap) {
    for (const auto& component : source.components) {
        auto& twin = static_cast<Component&>(*remap.at(component.get()));
        CopyFields(
            remap, [&](Fields& fields) { component->Describe(fields); },
            [&](Fields& fields) { twin.Describe(fields); });
    }
    for (const SceneObject* child : source.children) {
        if (!child->doomed) CopyContents(*child, remap);
    }
}

void Scene::MakePersistent(SceneObject& object) {
    if (object.parent != root) throw std::logic_error("only a top-level object can outlive its scene");
    object.persistent = true;
}

void Scene::RunFirstFrameSteps() {
    while (!awaitingFirstFrame.empty()) {
        auto batch = std::exchange(awaitingFirstFrame, {});
        std::erase(batch, nullptr);
        StableSortBy(batch, [](const auto& waiting) { return waiting->FirstFrameOrder(); });
        for (const auto& component : batch) {
            if (component->running && !std::exchange(component->started, true)) component->OnFirstFrame();
        }
    }
}

void Scene::RunFrameSteps() {
    running.ForEach([](Component& component) {
        if (component.started) component.OnFrame();
    });
}

void Scene::RunAnimationSteps() {
    running.ForEach([](Component& component) { component.OnAnimate(); });
}

void Scene::RunAfterFrameSteps() {
    running.ForEach([](Component& component) {
        if (component.started) component.OnAfterFrame();
    });
}

void Scene::FinishFrame() {
    FreeDoomed();
    // A scene that asks for another as it is created never gets a frame.
    while (pendingLoad) SwitchTo(*std::exchange(pendingLoad, std::nullopt));
}

void Scene::Clear() {
    DestroyChildren(
        *root, [](const SceneObject*) { return true; }, [this] { FreeDoomed(); });
}

void Scene::FreeDoomed() {
    while (!doomed.empty()) {
        const auto batch = std::exchange(doomed, {});
        for (const auto& object : batch) {
            if (object) AnnounceDestruction(*object);
        }
        for (const auto& object : batch) {
            if (!object) continue;
            std::erase(object->parent->children, object.Get());
            Free(*object);
        }
        Scheduler::Get().StopOrphans();
    }
}

void Scene::AnnounceDestruction(SceneObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (std::exchange(component.created, false)) component.OnDestroy();
    }
    for (SceneObject* child : std::vector(object.children)) AnnounceDestruction(*child);
}

void Scene::Free(SceneObject& object) {
    for (SceneObject* child : object.children) Free(*child);
    objects[object.Id().index].reset();
}

void Scene::SwitchTo(int sceneIndex) {
    onUnloading.Raise();
    DestroyChildren(
        *root, [](const SceneObject* object) { return !object->persistent; }, [this] { FreeDoomed(); });

    index = sceneIndex;
    name = ProjectSettings::Get().scenes[index];
    Populate(*prototypes.at(name));
    FreeDoomed();
    onLoaded.Raise();
}

void Scene::Populate(const SceneObject& prototype) {
    Remap remap;
    std::vector<SceneObject*> topLevel;
    for (const SceneObject* source : prototype.children) topLevel.push_back(&CopyShape(*source, root, remap));
    CopyContents(prototype, remap);

    std::vector<Component*> affected;
    for (SceneObject* object : topLevel) object->PropagateActive(affected);
    for (Component* component : affected) component->Refresh();
}

}  // namespace Engine
