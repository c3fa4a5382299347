#pragma once

#include <string>

#include "corvane/cv_session_rewards/cv_session_reward_value.h"
#include "corvane/essentials/base/serialized_dictionary.h"

namespace Corvane {

/// A reward's values by stat or effect name.
///
///     Values:
///       keyData: [HealthBoost]
///       valueData: [{ConstantValue: 10, prefix: "+", postfix: "%"}]
class SessionRewardValueDictionary : public SerializedDictionary<std::string, CVSessionRewardValue> {
public:
    using SerializedDictionary::SerializedDictionary;

    /// These throw `std::out_of_range` for a missing key; when unsure, use `TryGetValue` or `HasKey`.
    std::string GetTextValue(const std::string& key) const { return At(key).TextValue(); }
    int GetIntValue(const std::string& key) const { return At(key); }
    float GetFloatValue(const std::string& key) const { return At(key).Value(); }

    bool HasKey(const std::string& key) const { return ContainsKey(key); }

    /// Replaces each "{key}" in `description` by that value's text, highlighted. Unknown keys stay as
    /// written.
    std::string FillDescription(std::string description) const;
};

}  // namespace Corvane
