/*
 * Starts a delayed give-back when an animator state is left; `IsMetBy` tests for the pooled
 * component that `OnStateExit` dereferences unchecked.
 */
#include "corvane/object_pooler/add_to_pool_on_exit.h"

#include "corvane/essentials/utils/coroutine_util.h"
#include "corvane/object_pooler/pooling_behaviour_base.h"
#include "engine/core/scheduler.h"

namespace Corvane {

void AddToPoolOnExit::Describe(Fields& fields) {
    fields.Optional("delayFrame", delayFrame);
}

void AddToPoolOnExit::OnStateExit(Engine::Animator& animator) {
    const Handle<PoolingBehaviourBase> pooled = animator.Object().Find<PoolingBehaviourBase>();
    // Tied to the current take, so a later use is not cut short. The handle is captured by value
    // because the routine can outlive this call.
    Engine::Scheduler::Get().StartRoutine(
        pooled->CurrentTake(), CoroutineUtil::DoAfterFrames(delayFrame, [pooled] { pooled->AddToPool(); }));
}

std::string_view AddToPoolOnExit::Requirement() const {
    return "needs a pooled component on the animator's object";
}

bool AddToPoolOnExit::IsMetBy(const SceneObject& animated) const {
    return animated.Find<PoolingBehaviourBase>() != nullptr;
}

}  // namespace Corvane
