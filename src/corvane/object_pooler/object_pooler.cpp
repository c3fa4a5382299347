/*
 * Keeps one queue of inactive objects per concrete class and hands them out oldest first.
 * `Initialize` must have built the pools before `Take`, which throws for a class without one and
 * makes a new object when the queue runs out. A give-back has two steps: `BeginGiveBack` claims
 * the object through `inPool`, then `FinishGiveBack` runs its hook and queues it. Renewing `take`
 * at both ends of a queued object's use cancels delayed give-backs left over from an earlier one.
 */
#include "corvane/object_pooler/object_pooler.h"

#include <set>

#include "engine/core/log.h"

namespace Corvane {
namespace {

constexpr const char* kTwoPools = "a class has more than one pool";

// `typeid` on a reference gives the dynamic type, so the key is the prototype's concrete class,
// not the base.
const std::type_info& KeyOf(const Pool& pool) {
    const PoolingBehaviourBase& prototype = pool.poolBehaviour.Prototype();
    return typeid(prototype);
}

}  // namespace

void ObjectPooler::Describe(Fields& fields) {
    fields.Optional("PoolsCollection", PoolsCollection);
    fields.Check("PoolsCollection", kTwoPools, [this] { return HasOnePoolPerClass(); });
}

void ObjectPooler::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    if (!HasOnePoolPerClass()) throw std::logic_error(kTwoPools);
    for (const ObjectPoolsSO* set : PoolsCollection) {
        for (const Pool& pool : *set) Build(pool);
    }
}

// Two different prototypes of the same class also clash, since `GetPool` returns the first match.
// Null sets and pools without a prototype are passed over.
bool ObjectPooler::HasOnePoolPerClass() const {
    std::set<std::type_index> classes;
    for (const ObjectPoolsSO* set : PoolsCollection) {
        if (!set) continue;
        for (const Pool& pool : *set) {
            if (pool.poolBehaviour && !classes.insert(KeyOf(pool)).second) return false;
        }
    }
    return true;
}

void ObjectPooler::Build(const Pool& pool) {
    SceneObject& holder =
        Engine::Scene::Get().Create(Engine::ShortTypeName(KeyOf(pool)) + " Pool", &Object());
    PoolQueue queue{KeyOf(pool), pool.poolBehaviour, &holder, {}};
    for (int i = 0; i < pool.initCount; ++i) Enqueue(queue, pool.poolBehaviour.Instantiate(&holder));
    poolDictionary.push_back(std::move(queue));
}

ObjectPooler::PoolQueue* ObjectPooler::GetPool(std::type_index type) {
    for (PoolQueue& pool : poolDictionary) {
        if (pool.type == type) return &pool;
    }
    return nullptr;
}

ObjectPooler* ObjectPooler::InstanceOrWarn() {
    ObjectPooler* pooler = Instance();
    if (!pooler) Engine::Log::Warning("There is no Instance of ObjectPooler");
    return pooler;
}

PoolingBehaviourBase* ObjectPooler::Take(const std::type_info& type, SceneObject* parent,
                                         bool worldPositionStays) {
    ObjectPooler* pooler = InstanceOrWarn();
    if (!pooler) return nullptr;
    PoolQueue* pool = pooler->GetPool(type);
    if (!pool) throw std::logic_error("There is no " + Engine::ShortTypeName(type) + " in pool");

    PoolingBehaviourBase& taken = GetFromPool(*pool);
    SceneObject& object = taken.Object();
    object.SetActive(true);
    object.SetParent(parent, worldPositionStays);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
    taken.OnGetFromPool();
    return &taken;
}

PoolingBehaviourBase& ObjectPooler::GetFromPool(PoolQueue& pool) {
    while (!pool.queued.empty()) {
        PoolingBehaviourBase* oldest = pool.queued.front().Get();
        pool.queued.pop_front();
        // An object can be destroyed while it waits in the queue, so dead or doomed entries are
        // dropped until a usable one turns up.
        if (!oldest || oldest->Object().IsDoomed()) continue;
        oldest->inPool = false;
        oldest->take.emplace();
        return *oldest;
    }
    return pool.poolBehaviour.Instantiate();
}

bool ObjectPooler::BeginGiveBack(PoolingBehaviourBase& object) {
    return !std::exchange(object.inPool, true);
}

void ObjectPooler::FinishGiveBack(std::type_index type, PoolingBehaviourBase& object) {
    if (object.Object().IsDoomed()) return;
    ObjectPooler* pooler = InstanceOrWarn();
    if (!pooler) {
        // Undoes the mark of `BeginGiveBack`: the object was not queued, and with the mark left
        // on, later give-backs would be refused.
        object.inPool = false;
        return;
    }
    object.OnAddToPool();
    if (PoolQueue* pool = pooler->GetPool(type)) {
        Enqueue(*pool, object);
    } else {
        object.Object().Destroy();
    }
}

void ObjectPooler::Enqueue(PoolQueue& pool, PoolingBehaviourBase& object) {
    object.inPool = true;
    object.take.emplace();
    object.Object().SetActive(false);
    object.Object().SetParent(pool.parent.Get());
    // Queued last, so that nothing which its deactivation sets off can take it half put away.
    pool.queued.emplace_back(&object);
}

Routine ObjectPooler::AddLater(std::type_index type, Handle<PoolingBehaviourBase> object,
                               Engine::LifetimeId take, float time) {
    co_await Engine::Delay{time};
    // The take belongs to the object, so it is checked before `*object`. With a delay of 2 s, an
    // object given back at 1 s and taken again at 1.5 s has a new take, and nothing happens at 2
    // s.
    if (take.IsAlive() && BeginGiveBack(*object)) FinishGiveBack(type, *object);
}

}  // namespace Corvane
