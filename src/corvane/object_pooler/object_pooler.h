#pragma once

#include <deque>
#include <typeindex>
#include <vector>

#include "corvane/essentials/base/singleton.h"
#include "corvane/object_pooler/object_pools_so.h"

namespace Corvane {

/// The scene's pools, one for each pooled class. They grow when they run dry, and end with the scene.
class ObjectPooler final : public Singleton<ObjectPooler> {
public:
    struct PoolQueue {
        std::type_index type;
        Engine::Template<PoolingBehaviourBase> poolBehaviour;
        /// The holder of the queued objects.
        Handle<SceneObject> parent;
        /// The next to be taken comes first.
        std::deque<Handle<PoolingBehaviourBase>> queued;
    };

    void Describe(Fields& fields) override;

    /// Builds the pools; later calls do nothing. Throws `std::logic_error` when a class has two.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    /// In the order of `PoolsCollection`.
    const std::vector<PoolQueue>& PoolDictionary() const { return poolDictionary; }

    /// An active object under `parent`, with local position 0 and local scale 1. Null, with a warning, in a
    /// scene without a pooler; throws `std::logic_error` when `T` has no pool.
    template <class T>
    static T* Get(SceneObject* parent = nullptr, bool worldPositionStays = false) {
        return static_cast<T*>(Take(typeid(T), parent, worldPositionStays));
    }

    /// Gives it back without raising its event; destroys it when `T` has no pool.
    template <class T>
    static void Add(T* poolObject) {
        if (poolObject && BeginGiveBack(*poolObject)) FinishGiveBack(typeid(T), *poolObject);
    }

    /// A routine that does so after `time` seconds, unless this use of the object has ended by then.
    template <class T>
    static Routine Add(T* poolObject, float time) {
        return AddLater(typeid(T), poolObject,
                        poolObject ? poolObject->CurrentTake().Id() : Engine::LifetimeId{}, time);
    }

    std::vector<const ObjectPoolsSO*> PoolsCollection;

private:
    template <class T>
    friend class PoolingBehaviour;

    static ObjectPooler* InstanceOrWarn();
    static PoolingBehaviourBase* Take(const std::type_info& type, SceneObject* parent,
                                      bool worldPositionStays);
    static PoolingBehaviourBase& GetFromPool(PoolQueue& pool);
    /// False when it is already in its pool or on its way there.
    static bool BeginGiveBack(PoolingBehaviourBase& object);
    static void FinishGiveBack(std::type_index type, PoolingBehaviourBase& object);
    static Routine AddLater(std::type_index type, Handle<PoolingBehaviourBase> object,
                            Engine::LifetimeId take, float time);
    static void Enqueue(PoolQueue& pool, PoolingBehaviourBase& object);

    void Build(const Pool& pool);
    PoolQueue* GetPool(std::type_index type);
    bool HasOnePoolPerClass() const;

    bool isInitialized = false;
    std::vector<PoolQueue> poolDictionary;
};

}  // namespace Corvane
