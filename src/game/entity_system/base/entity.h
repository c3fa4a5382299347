#pragma once

#include <optional>
#include <vector>

#include "corvane/object_pooler/pooling_behaviour.h"
#include "engine/ui/label.h"
#include "game/entity_system/base/entity_interface.h"

namespace Dumbwaiter::Game {

/// What all actors do alike. `T` is `Hero`, `Enemy` or `Boss`; entity.cpp instantiates it for those.
template <class T>
class Entity : public PoolingBehaviour<T>, public IEntity {
public:
    using Registry = std::vector<Handle<T>>;

    /// Those out of their pool, in the order in which they were taken. Walk a copy wherever one may join.
    static Registry& Query();

    void Describe(Fields& fields) override;

    const std::string& Name() const final { return Object().Name(); }
    SceneObject& Object() const final { return Component::Object(); }
    Engine::RoutineHandle StartRoutine(Routine routine) final {
        return Component::StartRoutine(std::move(routine));
    }
    void StopRoutine(const Engine::RoutineHandle& routine) final { routine.Stop(); }

    IEntity* Target() const final { return target.Get(); }
    void SetTarget(IEntity* newTarget) { target = newTarget; }
    bool HasTarget() const { return IsValidTarget(Target()); }
    bool MarkedForRemoval() const final { return markedForRemoval; }
    Engine::CircleCollider& Collider() const final { return *collider; }
    Engine::ProgressBar* HealthBar() const final { return healthBar.Get(); }
    Engine::Label* HealthText() const { return healthText.Get(); }
    const Stats& BaseStats() const final { return baseStats; }
    const Stats& CurrentStats() const final { return currentStats.value(); }

    bool IsAlive() const final { return currentStats && currentStats->IsAlive(); }
    float Health() const final { return CurrentStats().Health(); }
    float MaxHealth() const final { return CurrentStats().MaxHealth(); }
    float DamagePerSecond() const final { return CurrentStats().DamagePerSecond(); }
    float CriticalDamage() const final { return CurrentStats().CriticalDamage(); }
    float MeanDamagePerSecond() const final { return CurrentStats().MeanDamagePerSecond(); }
    float Damage() const final { return CurrentStats().Damage(); }
    float CriticalMultiplier() const final { return CurrentStats().CriticalMultiplier(); }
    float CriticalChance() const final { return CurrentStats().CriticalChance(); }
    float AttackSpeed() const final { return CurrentStats().AttackSpeed(); }
    float AttackRange() const final { return CurrentStats().AttackRange(); }

    void SetHealth(float health) final;
    void SetMaxHealth(float maxHealth) final;
    void SetDamage(float damage) final;
    void SetCriticalMultiplier(float criticalMultiplier) final;
    void SetCriticalChance(float criticalChance) final;
    void SetAttackSpeed(float attackSpeed) final;
    void SetAttackRange(float attackRange) final;
    void UpdateStats() final;

    void Heal(float amount) final;
    void TakeDamage(float amount, bool isCritical) override;
    void Die() final;
    void Remove() override;

    void Attack(IEntity* victim, float& cooldown) final;
    void Hit(IEntity& victim) final;
    bool IsValidTarget(const IEntity* candidate) const override { return candidate && candidate->IsAlive(); }
    bool IsBetterTarget(const IEntity* newTarget) const override {
        return !HasTarget() && IsValidTarget(newTarget);
    }
    bool IsInAttackRange(const IEntity* candidate) const override;

protected:
    void OnGetFromPool() override;
    void OnAddToPool() override;

    /// Begins a life with a copy of `stats`.
    void ResetStats(const Stats& stats);
    /// For the stat hooks, which raise no events.
    Stats& EditStats() { return currentStats.value(); }

    /// The reaction to damage, before a possible death.
    virtual void OnTakeDamageInternal(float amount, bool isCritical) = 0;
    /// Once in a life, just before it is marked.
    virtual void OnDying() = 0;
    virtual void AttackAction(IEntity& victim, float cooldown);

private:
    void ShowHealth();
    void ShowHealthText();

    Handle<Engine::CircleCollider> collider;
    Handle<Engine::ProgressBar> healthBar;
    Handle<Engine::Label> healthText;

    Stats baseStats;
    std::optional<Stats> currentStats;
    Handle<IEntity> target;
    bool markedForRemoval = false;
};

}  // namespace Dumbwaiter::Game
