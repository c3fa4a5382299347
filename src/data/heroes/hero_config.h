#pragma once

#include <string>
#include <vector>

#include "data/actors/entity_config.h"
#include "data/heroes/hero_upgrade_costs.h"
#include "data/heroes/hero_upgrade_values.h"

namespace Dumbwaiter {

enum class HeroUpgradeType { Health, Damage };
/// Chooses the throw animation.
enum class HeroWeapon { None, Staff, Bow };
enum class HeroHand { Left, Right, Both };

constexpr auto EnumEntries(HeroUpgradeType) {
    using enum HeroUpgradeType;
    return Engine::EnumTable<HeroUpgradeType>({{"Health", Health}, {"Damage", Damage}});
}

constexpr auto EnumEntries(HeroWeapon) {
    using enum HeroWeapon;
    return Engine::EnumTable<HeroWeapon>({{"None", None}, {"Staff", Staff}, {"Bow", Bow}});
}

constexpr auto EnumEntries(HeroHand) {
    using enum HeroHand;
    return Engine::EnumTable<HeroHand>({{"Left", Left}, {"Right", Right}, {"Both", Both}});
}

struct HeroConfig final : EntityConfig<Stats> {
    struct UpgradeValuePair {
        void Describe(Fields& fields);

        HeroUpgradeType Type = HeroUpgradeType::Health;
        const HeroUpgradeValues* Values = nullptr;
    };

    void Describe(Fields& fields) override;

    /// The first table of that type, or null.
    const HeroUpgradeValues* GetUpgradeValues(HeroUpgradeType type) const;
    /// 0 without a table.
    int GetUpgradeBonus(HeroUpgradeType type, int level) const;
    /// Designer's tool: makes `SaveKey` the letters and digits of `DisplayName`.
    void OnSaveIdReferenceChanged();

    /// Its identity in the save, and the prefix of boosts meant for it alone.
    std::string SaveKey;
    std::string DisplayName;
    std::string HeroDescription;
    /// Available once the reached level index is at least this.
    int UnlockAtStage = 0;
    const Engine::Sprite* Icon = nullptr;

    HeroWeapon WeaponType = HeroWeapon::None;
    HeroHand HandUsage = HeroHand::Right;
    Vec2 BodyOffset{};
    /// Where a shot sits before it is thrown, from the hand; angles in degrees.
    Vec2 LeftHandSlotOffset{};
    float LeftHandSlotAngle = 0;
    Vec2 RightHandSlotOffset{};
    float RightHandSlotAngle = 0;
    const Engine::Sprite* Head = nullptr;
    const Engine::Sprite* Body = nullptr;
    const Engine::Sprite* LeftHand = nullptr;
    const Engine::Sprite* RightHand = nullptr;

    const HeroUpgradeCosts* UpgradeCosts = nullptr;
    std::vector<UpgradeValuePair> UpgradeValues;
};

}  // namespace Dumbwaiter
