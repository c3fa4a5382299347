#pragma once

#include <string>

#include "corvane/cv_session_rewards/session_reward_value_dictionary.h"
#include "data/prelude.h"
#include "engine/render/sprite.h"

namespace Dumbwaiter {

/// One tier of one food.
struct ItemData final : Engine::Asset {
    void Describe(Fields& fields) override;

    /// `description` with its boosts filled in.
    std::string Description() const { return Values.FillDescription(description); }

    /// These throw `std::out_of_range` for a missing key.
    std::string GetTextValue(const std::string& key) const { return Values.GetTextValue(key); }
    int GetIntValue(const std::string& key) const { return Values.GetIntValue(key); }
    float GetFloatValue(const std::string& key) const { return Values.GetFloatValue(key); }
    /// Null for a missing key.
    const CVSessionRewardValue* TryGetValue(const std::string& key) const { return Values.TryGetValue(key); }

    std::string SaveKey;
    std::string DisplayName;
    /// Not read.
    int tier = 1;
    /// "{key}" stands for the boost of that key.
    std::string description;
    /// The cells that it covers. A merged piece keeps the footprint that it was made with.
    Matrix<bool> Shape{3, 3};
    const Engine::Sprite* Sprite = nullptr;
    /// Not read.
    const Engine::Sprite* InterfaceSprite = nullptr;
    /// Put on the piece, but never shown.
    const Engine::Sprite* Sticker = nullptr;
    Vec2 StickerOffset{};
    float StickerSize = 1;
    /// In-run currency.
    int Cost = 0;
    /// Refunded for a bought piece that is left in the tray.
    int ReRollPayback = 0;
    /// What two of it merge into; null for the highest tier.
    const ItemData* NextTier = nullptr;
    /// By boost name, or by "<hero's SaveKey>_<boost name>" for one hero alone.
    SessionRewardValueDictionary Values;
};

}  // namespace Dumbwaiter
