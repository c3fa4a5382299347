#pragma once

#include <optional>
#include <string>

#include "data/heroes/hero_config.h"

namespace Dumbwaiter::Home {

/// What a hero's next upgrade costs, as the cards and the panel show it.
class UpgradePrice {
public:
    explicit UpgradePrice(const HeroConfig& hero);

    bool IsAtCap() const { return !cost; }
    /// The cost, or "Max" at the cap.
    std::string Text() const;
    /// The share of the cost that the player has, from 0 to 1; 0 at the cap.
    float SavedFraction() const;

private:
    std::optional<int> cost;
};

}  // namespace Dumbwaiter::Home
