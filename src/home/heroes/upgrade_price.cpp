/*
 * Looks up the cost of a hero's next level once, at construction, while the saved share reads the
 * currency again on each call.
 */
#include "home/heroes/upgrade_price.h"

#include "general/save_handler.h"

namespace Dumbwaiter::Home {

UpgradePrice::UpgradePrice(const HeroConfig& hero) {
    const auto upgrade = (*hero.UpgradeCosts)[SaveHandler::GetNextHeroLevel(hero)];
    if (upgrade) cost = upgrade->Cost;
}

std::string UpgradePrice::Text() const {
    return cost ? std::to_string(*cost) : "Max";
}

float UpgradePrice::SavedFraction() const {
    if (!cost) return 0;
    const int saved = SaveHandler::SoftCurrency();
    // 50 saved of 200 gives 0.25.
    return saved >= *cost ? 1 : static_cast<float>(saved) / static_cast<float>(*cost);
}

}  // namespace Dumbwaiter::Home
