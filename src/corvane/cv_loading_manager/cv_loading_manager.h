#pragma once

#include "corvane/essentials/base/singleton.h"
#include "engine/core/time.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/scene_load.h"

namespace Corvane {

/// The base of a persistent manager `T` that changes scenes behind a loading screen.
template <class T>
class CVLoadingManager : public Singleton<T> {
public:
    void Describe(Fields& fields) override {
        fields.Optional("LoadProgress", LoadProgress);
        fields.Optional("LoadWaitTime", LoadWaitTime);
    }

    /// The scene that was open when the last load began; -1 before the first.
    int PreviousSceneIndex() const { return previousSceneIndex; }

    /// Every frame of a load: its progress from 0 to 1, and the seconds of game time since it began.
    Engine::BoundEvent<float> LoadProgress;
    Engine::BoundEvent<float> LoadWaitTime;

protected:
    bool DontDestroy() const override { return true; }

    virtual void ShowLoadingScreen(int /*current*/, int /*next*/) {}
    virtual void HideLoadingScreen() {}

    /// For the subclass to start on itself. `index` is the scene's place in the project's list.
    Routine LoadScene(int index, float delay = 0) {
        co_await Engine::Delay{delay};
        previousSceneIndex = Engine::Scene::Get().Index();
        const Engine::SceneLoad load(index);
        ShowLoadingScreen(previousSceneIndex, index);
        for (float elapsed = 0; !load.IsDone(); elapsed += Engine::Time::Delta()) {
            LoadProgress.Raise(load.Progress());
            LoadWaitTime.Raise(elapsed);
            co_await NextFrame{};
        }
        HideLoadingScreen();
    }

private:
    int previousSceneIndex = -1;
};

}  // namespace Corvane
