#pragma once

#include <span>
#include <vector>

#include "corvane/essentials/base/singleton.h"
#include "data/foods/item_data.h"
#include "data/heroes/hero_config.h"
#include "game/entity_system/base/session_modifiers.h"

namespace Dumbwaiter::Game {

/// Stands the heroes on the lift's roof, and turns the foods on the grid into their boosts.
class HeroManager final : public Singleton<HeroManager> {
public:
    void Describe(Fields& fields) override;

    /// Moves the row onto the grid, which must be built.
    void Initialize();
    /// By slot, with null for an empty one. When all are empty the first-play hero takes slot 0.
    void SpawnHero(std::span<const HeroConfig* const> heroes);
    /// Rebuilds every boost from the grid and updates the heroes' stats.
    void CheckBoosts();
    /// An unknown key changes nothing.
    static void AdjustMultiplier(SessionModifiers& sessionModifiers, std::string_view key,
                                 const CVSessionRewardValue& value);

    /// Children of this object.
    std::vector<Handle<SceneObject>> HeroSlots;
    /// The boosts of all heroes.
    SessionModifiers GenericMultiplier;

private:
    void Spawn(const HeroConfig& config, std::size_t slot);
    void ApplyBoosts(const ItemData& item);

    /// The row's height above the grid's top edge.
    float offsetY = -0.45F;
};

}  // namespace Dumbwaiter::Game
