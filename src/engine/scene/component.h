#pragma once

#include "engine/assets/codecs.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A behaviour of a scene object, which owns it. Only the fields that `Describe` lists are loaded from data
/// and copied from a template. A constructor must have no effect: templates hold components too.
///
/// In data every component also takes `enabled`.
class Component : public Lifetime {
public:
    virtual void Describe(Fields& /*fields*/) {}

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }

    /// Runs the first step at once. The routine stops when the object is deactivated or destroyed; on an
    /// inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, and after all objects made with it have their fields.
    virtual void OnCreate() {}
    /// Whenever it becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, before its first `OnFrame`: by `FirstFrameOrder`, then in scene order.
    virtual void OnFirstFrame() {}
    virtual int FirstFrameOrder() const { return 0; }
    virtual void OnFrame() {}
    /// After the tweens of the frame; animators, particles and inertia move here.
    virtual void OnAnimate() {}
    /// After the routines of the frame, before layout and drawing.
    virtual void OnAfterFrame() {}
    /// Whenever it stops being active and enabled, also before it is destroyed.
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything that is destroyed along with it still exists.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneLoader;
    friend SceneObject;

    /// Calls the hooks that the current switches ask for.
    void Refresh();

    SceneObject* object = nullptr;
    ComponentFactory factory = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasRoutines = false;
};

/// The object that the reader's text names: "." is the component's own, ".." its parent; any other path is
/// sought below that object, then below its parent, and so on outward, so the nearest of that name wins.
SceneObject* ReadObjectName(const Reader& reader);

/// Another object of the same scene or template, or a component on it, by the object's name.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Reader& reader, Handle<T>& handle) {
        SceneObject* named = ReadObjectName(reader);
        if constexpr (std::same_as<T, SceneObject>) {
            handle = named;
        } else if (named) {
            handle = named->Find<T>();
            if (!handle) reader.Fail('"' + named->Name() + "\" has no " + ShortTypeName(typeid(T)));
        }
    }

    static void Copy(const Remap& remap, Handle<T>& from, Handle<T>& to) {
        const auto copy = remap.find(dynamic_cast<const Lifetime*>(from.Get()));
        to = copy == remap.end() ? from : Handle<T>(dynamic_cast<T*>(copy->second));
    }
};

}  // namespace Engine
