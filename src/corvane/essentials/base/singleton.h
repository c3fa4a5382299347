#pragma once

#include <stdexcept>

#include "corvane/prelude.h"
#include "engine/core/app_local.h"
#include "engine/scene/scene.h"

namespace Corvane {

/// The base of a manager `T` of which one exists at a time. A newcomer replaces the object of an earlier
/// one, unless the class is persistent: then the first stays, across scenes, and newcomers are destroyed.
template <class T>
class Singleton : public Component {
public:
    /// The registered manager, else the first on an active object, else null. It never creates one.
    static T* Instance() {
        Handle<T>& instance = *_instance;
        if (!instance) instance = Engine::Scene::Get().FindActive<T>();
        return instance.Get();
    }

    /// `Instance` for callers that cannot do without it; throws `std::logic_error` when there is none.
    static T& Require() {
        if (T* instance = Instance()) return *instance;
        throw std::logic_error("There is no Instance of " + Engine::ShortTypeName(typeid(T)));
    }

protected:
    /// Whether the class is persistent.
    virtual bool DontDestroy() const { return false; }
    /// Once it is registered; never for a newcomer that is turned away.
    virtual void OnAwake() {}
    /// After every scene load, for a persistent manager.
    virtual void OnSceneChange() {}

    /// An override calls this one first.
    void OnCreate() override {
        T* self = dynamic_cast<T*>(this);
        if (!self || Object().IsDoomed()) return;

        T* rival = _instance->Get();
        if (rival && rival != self && !rival->Object().IsDoomed()) {
            if (DontDestroy()) return Object().Destroy();
            rival->Object().Destroy();
        }
        *_instance = self;
        OnAwake();
        if (DontDestroy()) OutliveScenes();
    }

private:
    void OutliveScenes() {
        Engine::Scene& scene = Engine::Scene::Get();
        scene.onLoaded.Subscribe(*this, [this] { OnSceneChange(); });
        if (Object().Parent()) Object().SetParent(nullptr);
        scene.MakePersistent(Object());
    }

    static inline Engine::AppLocal<Handle<T>> _instance;
};

}  // namespace Corvane
