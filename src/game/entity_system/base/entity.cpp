#include "game/entity_system/base/entity.h"

#include "corvane/essentials/extensions/float_extension.h"
#include "engine/core/log.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"

namespace Dumbwaiter::Game {

template <class T>
typename Entity<T>::Registry& Entity<T>::Query() {
    static Engine::AppLocal<Registry> registry;
    return *registry;
}

template <class T>
void Entity<T>::Describe(Fields& fields) {
    fields.Required("Collider", collider);
    fields.Optional("HealthBar", healthBar);
    fields.Optional("HealthText", healthText);
}

template <class T>
void Entity<T>::OnGetFromPool() {
    Query().emplace_back(static_cast<T*>(this));
    if (healthBar) healthBar->SetFraction(1);
}

template <class T>
void Entity<T>::Remove() {
    std::erase(Query(), Handle<T>(static_cast<T*>(this)));
    this->AddToPool();
}

template <class T>
void Entity<T>::OnAddToPool() {
    target = nullptr;
    markedForRemoval = false;
}

template <class T>
void Entity<T>::ResetStats(const Stats& stats) {
    baseStats = stats.Clone();
    currentStats = baseStats.Clone();
}

template <class T>
void Entity<T>::UpdateStats() {
    UpdateMaxHealth();
    UpdateDamage();
    UpdateCriticalChance();
    UpdateCriticalMultiplier();
    UpdateAttackSpeed();
    UpdateAttackRange();
    ShowHealth();
}

template <class T>
void Entity<T>::ShowHealth() {
    if (healthBar) healthBar->UpdateBar(Health(), 0, MaxHealth());
    ShowHealthText();
}

template <class T>
void Entity<T>::ShowHealthText() {
    if (healthText)
        healthText->SetText(fmt::format("{:.0f}/{:.0f}", std::ceil(Health()), std::ceil(MaxHealth())));
}

template <class T>
void Entity<T>::SetHealth(float health) {
    EditStats().SetHealth(health);
    OnHealthChange.Raise(health);
    ShowHealth();
    Engine::Log::Info("<color=orange>[Health]</color> {} health set to {}/{}", Name(), health, MaxHealth());
}

template <class T>
void Entity<T>::SetMaxHealth(float maxHealth) {
    EditStats().SetMaxHealth(maxHealth);
    ShowHealthText();
    OnMaxHealthChange.Raise(maxHealth);
}

template <class T>
void Entity<T>::SetDamage(float damage) {
    EditStats().SetDamage(damage);
    OnDamageChange.Raise(damage);
}

template <class T>
void Entity<T>::SetCriticalMultiplier(float criticalMultiplier) {
    EditStats().SetCriticalMultiplier(criticalMultiplier);
    OnCriticalMultiplierChange.Raise(criticalMultiplier);
}

template <class T>
void Entity<T>::SetCriticalChance(float criticalChance) {
    EditStats().SetCriticalChance(criticalChance);
    OnCriticalChanceChange.Raise(criticalChance);
}

template <class T>
void Entity<T>::SetAttackSpeed(float attackSpeed) {
    EditStats().SetAttackSpeed(attackSpeed);
    OnAttackSpeedChange.Raise(attackSpeed);
}

template <class T>
void Entity<T>::SetAttackRange(float attackRange) {
    EditStats().SetAttackRange(attackRange);
    OnAttackRangeChange.Raise(attackRange);
}

template <class T>
void Entity<T>::Heal(float amount) {
    if (amount <= 0) return;
    SetHealth(Health() + amount);
    OnHeal.Raise(amount);
}

template <class T>
void Entity<T>::TakeDamage(float amount, bool isCritical) {
    if (amount <= 0 || !IsAlive()) return;
    SetHealth(Health() - amount);
    OnTakeDamage.Raise(amount);
    OnTakeDamageInternal(amount, isCritical);
    if (!IsAlive()) Die();
}

template <class T>
void Entity<T>::Die() {
    if (markedForRemoval) return;
    if (IsAlive()) return TakeDamage(MaxHealth(), false);
    OnDying();
    markedForRemoval = true;
    OnDeath.Raise();
}

template <class T>
void Entity<T>::Attack(IEntity* victim, float& cooldown) {
    cooldown = 0;
    if (!victim || !victim->IsAlive()) return;
    cooldown = 1 / AttackSpeed();
    OnAttack.Raise(*victim);
    AttackAction(*victim, cooldown);
}

template <class T>
void Entity<T>::AttackAction(IEntity& victim, float /*cooldown*/) {
    Hit(victim);
}

template <class T>
void Entity<T>::Hit(IEntity& victim) {
    const bool isCritical = FloatExtension::RollChance(CriticalChance());
    victim.TakeDamage(isCritical ? CriticalDamage() : Damage(), isCritical);
    OnHit.Raise(victim);
}

template <class T>
bool Entity<T>::IsInAttackRange(const IEntity* candidate) const {
    if (!IsValidTarget(candidate)) return false;
    const Vec3 offset = candidate->Object().Position() - Object().Position();
    const float reach = AttackRange() + collider->radius + candidate->Collider().radius;
    return glm::dot(offset, offset) <= reach * reach;
}

template class Entity<Hero>;
template class Entity<Enemy>;
template class Entity<Boss>;

}  // namespace Dumbwaiter::Game
