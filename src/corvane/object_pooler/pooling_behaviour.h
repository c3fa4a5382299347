#pragma once

#include "corvane/object_pooler/object_pooler.h"

namespace Corvane {

/// The base of the pooled class `T`. A taken object belongs to its taker, who gives it back.
template <class T>
class PoolingBehaviour : public PoolingBehaviourBase {
public:
    /// See `ObjectPooler::Get`.
    static T* GetFromPool(SceneObject* parent = nullptr) { return ObjectPooler::Get<T>(parent, false); }

    void AddToPool() override {
        if (!ObjectPooler::BeginGiveBack(*this)) return;
        OnAddToPoolEvent.Raise(static_cast<T&>(*this));
        OnAddToPoolEvent.Clear();
        ObjectPooler::FinishGiveBack(typeid(T), *this);
    }

    /// Raised first in a give-back, and then cleared.
    Event<T&> OnAddToPoolEvent;
};

}  // namespace Corvane
