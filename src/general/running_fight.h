#pragma once

#include "general/scene_names.h"

namespace Dumbwaiter {

/// What the top bar and the settings panel need of the fight, whose driver implements it.
class RunningFight {
public:
    /// Null outside the fight scene.
    static RunningFight* Current() {
        return IsActiveScene(kGameScene) ? Engine::Scene::Get().FindActive<RunningFight>() : nullptr;
    }

    virtual int InGameCurrency() const = 0;
    /// Ends the run; later calls do nothing.
    virtual void EndGame(bool isVictory) = 0;

protected:
    ~RunningFight() = default;
};

}  // namespace Dumbwaiter
