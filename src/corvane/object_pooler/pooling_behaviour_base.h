#pragma once

#include <optional>

#include "corvane/prelude.h"

namespace Corvane {

/// What all pooled classes share. Derive from `PoolingBehaviour<T>`.
class PoolingBehaviourBase : public Component {
public:
    /// Gives it back. Does nothing at all when it already `IsInPool`.
    virtual void AddToPool() = 0;

    /// From the moment its give-back begins until it is taken again.
    bool IsInPool() const { return inPool; }

    /// Lasts for this use only, and ends right after `OnAddToPool`. Let it own tweens and subscriptions that
    /// must not reach the next use, or keep its `Id()` to tell later whether the object is still the one
    /// taken.
    const Engine::Lifetime& CurrentTake() const { return *take; }

protected:
    /// Last thing in a take: the object is active and under its new parent.
    virtual void OnGetFromPool() {}
    /// In a give-back, after the event and before the object is deactivated.
    virtual void OnAddToPool() {}

private:
    friend class ObjectPooler;

    bool inPool = false;
    std::optional<Engine::Lifetime> take{std::in_place};
};

}  // namespace Corvane
