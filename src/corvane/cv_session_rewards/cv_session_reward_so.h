#pragma once

#include <string>

#include "corvane/cv_session_rewards/session_reward_value_dictionary.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/sprite.h"

namespace Corvane {

/// A reward that can be offered and gained during one play session.
class CVSessionRewardSO : public Engine::Asset {
public:
    using SessionRewardValueDictionary = Corvane::SessionRewardValueDictionary;

    void Describe(Fields& fields) override;

    /// The description with the values filled in.
    std::string Details() const { return Values.FillDescription(details); }
    const Engine::Sprite* PreviewImage() const { return Image; }

    /// These throw `std::out_of_range` for a missing key.
    std::string GetTextValue(const std::string& key) const { return Values.GetTextValue(key); }
    int GetIntValue(const std::string& key) const { return Values.GetIntValue(key); }
    float GetFloatValue(const std::string& key) const { return Values.GetFloatValue(key); }
    /// Null for a missing key.
    const CVSessionRewardValue* TryGetValue(const std::string& key) const { return Values.TryGetValue(key); }
    bool HasKey(const std::string& key) const { return Values.HasKey(key); }

    std::string DisplayName;
    /// It leaves the pool at its first gain, and `NextReward` enters.
    bool IsSingleTime = false;
    /// A repeatable reward leaves the pool after this many gains.
    int CollectLimit = 0;
    const CVSessionRewardSO* NextReward = nullptr;
    const Engine::Sprite* Image = nullptr;
    /// The lowest stage, and the waves (both included), at which it can be offered.
    int AvailableAt = 0;
    int AvailableWavesMin = 0;
    int AvailableWavesMax = 0;
    /// Its weight in a draw.
    int Commonality = 50;
    SessionRewardValueDictionary Values;
    const Engine::SoundClip* SelectSFX = nullptr;
    float SelectSFXVolume = 0.5F;

private:
    std::string details;
};

}  // namespace Corvane
