#pragma once

#include <vector>

#include "corvane/object_pooler/pooling_behaviour_base.h"
#include "engine/scene/template.h"

namespace Corvane {

struct Pool {
    void Describe(Fields& fields);

    /// The exact class of the pooled component on its root is the pool's key.
    Engine::Template<PoolingBehaviourBase> poolBehaviour;
    /// How many copies are made up front.
    int initCount = 0;
};

/// A set of pools.
///
///     type: ObjectPoolsSO
///     pools:
///       - {poolBehaviour: effects/hit, initCount: 20}
class ObjectPoolsSO final : public Engine::Asset {
public:
    void Describe(Fields& fields) override;

    auto begin() const { return pools.begin(); }
    auto end() const { return pools.end(); }

    std::vector<Pool> pools;
};

}  // namespace Corvane
