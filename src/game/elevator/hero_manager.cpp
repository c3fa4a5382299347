#include "game/elevator/hero_manager.h"

#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/item.h"
#include "game/entity_system/heroes/hero.h"
#include "general/first_play_hero_source.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Game {
namespace {

struct PercentBoost {
    std::string_view key;
    void (SessionModifiers::*adjust)(float fraction);
};

constexpr PercentBoost kPercentBoosts[] = {
    {"HealthBoost", &SessionModifiers::AdjustHealthBoost},
    {"DamageBoost", &SessionModifiers::AdjustDamageBoost},
    {"CriticalMultiplierBoost", &SessionModifiers::AdjustCriticalBoost},
    {"CriticalChanceBoost", &SessionModifiers::AdjustCriticalChanceBoost},
    {"AttackSpeedBoost", &SessionModifiers::AdjustAttackSpeedBoost},
    {"AttackRangeBoost", &SessionModifiers::AdjustAttackRangeBoost},
    {"ProjectileSizeBoost", &SessionModifiers::AdjustProjectileSizeBoost},
    {"ProjectileExplodeOnEnd", &SessionModifiers::AdjustProjectileExplodeOnEndChance},
    {"ProjectileExplosionRadiusMultiplier", &SessionModifiers::AdjustProjectileExplosionRadiusMultiplier},
};

std::string WithoutAny(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

}  // namespace

void HeroManager::Describe(Fields& fields) {
    fields.Required("HeroSlots", HeroSlots);
    fields.Optional("offsetY", offsetY);
    fields.Check("HeroSlots", "needs at least one slot", [this] { return !HeroSlots.empty(); });
}

void HeroManager::Initialize() {
    Object().SetPosition({0, GridManager::Require().TopPosition() + offsetY, 0});
}

void HeroManager::SpawnHero(std::span<const HeroConfig* const> heroes) {
    bool isAnySpawned = false;
    for (std::size_t slot = 0; slot < std::min(heroes.size(), HeroSlots.size()); ++slot) {
        if (!heroes[slot]) continue;
        Spawn(*heroes[slot], slot);
        isAnySpawned = true;
    }
    if (isAnySpawned) return;
    if (const FirstPlayHeroSource* source = FirstPlayHeroSource::Current()) {
        SaveHandler::SetHeroSlot(source->FirstPlayHero(), 0);
        Spawn(source->FirstPlayHero(), 0);
    }
}

void HeroManager::Spawn(const HeroConfig& config, std::size_t slot) {
    Hero& hero = *Hero::GetFromPool(HeroSlots[slot].Get());
    hero.Setup(config);
    hero.Body.ChangeDirection(HeroSlots[slot]->Position().x > 0);
}

void HeroManager::CheckBoosts() {
    for (const Handle<Hero>& hero : Hero::Query()) hero->SessionModifiers.Clear();
    GenericMultiplier.Clear();
    for (const Handle<Item>& piece : GridManager::Require().Items()) ApplyBoosts(piece->Data());
    for (const Handle<Hero>& hero : Hero::Query()) {
        hero->UpdateStats();
        // Losing a health food takes health away with it, perhaps the last.
        if (!hero->IsAlive()) hero->Die();
    }
}

void HeroManager::ApplyBoosts(const ItemData& item) {
    for (const auto& [key, value] : item.Values) {
        AdjustMultiplier(GenericMultiplier, key, value);
        for (const Handle<Hero>& hero : Hero::Query()) {
            const std::string prefix = hero->Config().SaveKey + "_";
            if (key.starts_with(prefix))
                AdjustMultiplier(hero->SessionModifiers, WithoutAny(key, prefix), value);
        }
    }
}

void HeroManager::AdjustMultiplier(SessionModifiers& sessionModifiers, std::string_view key,
                                   const CVSessionRewardValue& value) {
    if (key == "ExtraProjectile") return sessionModifiers.AdjustExtraProjectile(static_cast<int>(value));
    for (const PercentBoost& boost : kPercentBoosts) {
        if (boost.key == key) (sessionModifiers.*boost.adjust)(value.Value() / 100);
    }
}

}  // namespace Dumbwaiter::Game
