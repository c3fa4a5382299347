/*
 * Starts a countdown whenever the component is enabled, which `ObjectPooler::Take` brings about by
 * activating the object, and ends it in `AddToPool`.
 */
#include "corvane/object_pooler/add_to_pool_after_seconds.h"

namespace Corvane {

void AddToPoolAfterSeconds::Describe(Fields& fields) {
    fields.Required("poolingBehaviour", poolingBehaviour);
    fields.Required("duration", duration);
}

void AddToPoolAfterSeconds::OnEnable() {
    StartRoutine(GiveBackLater());
}

Routine AddToPoolAfterSeconds::GiveBackLater() {
    co_await Engine::Delay{duration};
    poolingBehaviour->AddToPool();
}

}  // namespace Corvane
