#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Engine {

/// The live objects, and which scene file they came from.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    const std::string& Name() const { return name; }
    /// Its place in the project's scene list; -1 before the first load.
    int Index() const { return index; }

    /// Replaces the scene at the end of this frame; the last request wins. An unknown scene throws
    /// `std::out_of_range`.
    void Load(std::string_view sceneName);
    void Load(int sceneIndex);
    bool IsLoadPending() const { return pendingLoad.has_value(); }
    /// Before the old scene's objects are destroyed.
    Event<> onUnloading;
    /// After the new scene's objects were created.
    Event<> onLoaded;

    /// An empty, active object as last child of `parent` or of the scene.
    SceneObject& Create(std::string objectName, SceneObject* parent = nullptr);
    /// A copy of a whole tree. References within the tree lead to the copies.
    SceneObject& Copy(const SceneObject& source, SceneObject* parent = nullptr);
    /// Lets an object at the top of the scene outlive scene loads.
    void MakePersistent(SceneObject& object);

    /// The nameless parent of the top-level objects, for searches.
    const SceneObject& Root() const { return *root; }

    /// The first `T` on an active object, in scene order.
    template <class T>
    T* FindActive() const {
        return FindActiveBelow<T>(*root);
    }

    /// How many objects were ever made; a steady fight should not raise it.
    std::size_t CreatedCount() const { return createdCount; }

    /// The steps of a frame, called by `App`.
    void RunFirstFrameSteps();
    void RunFrameSteps();
    void RunAnimationSteps();
    void RunAfterFrameSteps();
    void FinishFrame();
    /// Destroys everything, persistent objects too.
    void Clear();

private:
    friend Component;
    friend SceneObject;
    friend class SceneLoader;

    template <class T>
    static T* FindActiveBelow(const SceneObject& object) {
        if (!object.IsActive()) return nullptr;
        if (T* match = object.Find<T>()) return match;
        for (const SceneObject* child : object.Children()) {
            if (T* match = FindActiveBelow<T>(*child)) return match;
        }
        return nullptr;
    }

    /// Not yet active, whatever its parent.
    SceneObject& Make(std::string objectName, SceneObject* parent);
    SceneObject& CopyShape(const SceneObject& source, SceneObject* parent, Remap& remap);
    static void CopyContents(const SceneObject& source, const Remap& remap);
    static void AnnounceDestruction(SceneObject& object);
    void FreeDoomed();
    void Free(SceneObject& object);
    void SwitchTo(int sceneIndex);
    void Populate(const SceneObject& prototype);

    std::size_t createdCount = 0;
    /// Every object, at the index of its id.
    std::vector<std::unique_ptr<SceneObject>> objects;
    SceneObject* root;
    /// The inactive parent of all templates and of each scene's prototype.
    SceneObject* shelf;
    std::map<std::string, const SceneObject*> prototypes;

    Roster<Component> running;
    std::vector<Handle<Component>> awaitingFirstFrame;
    std::vector<Handle<SceneObject>> doomed;

    std::string name;
    int index = -1;
    std::optional<int> pendingLoad;
};

}  // namespace Engine
