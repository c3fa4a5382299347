/*
 * Computes a reward's number as a constant plus an optional part supplied by the game, and
 * converts it to text or a whole number. Both conversions go through `Value`, which asks the hook
 * anew each time, so results can differ between calls.
 */
#include "corvane/cv_session_rewards/cv_session_reward_value.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>

#include "corvane/essentials/utils/number_format.h"

namespace Corvane {

void CVSessionRewardValue::Describe(Fields& fields) {
    fields.Optional("visibleFloatDigits", visibleFloatDigits);
    fields.Optional("prefix", prefix);
    fields.Optional("postfix", postfix);
    fields.Optional("ConstantValue", ConstantValue);
    fields.Optional("hasCustomValue", hasCustomValue);
    fields.Optional("customValueName", customValueName);
    fields.Optional("multiplier", multiplier);
    fields.Check("visibleFloatDigits",
                 fmt::format("must be from 0 to {}, as no value has a digit past that decimal",
                             kMostVisibleFloatDigits),
                 [this] { return visibleFloatDigits >= 0 && visibleFloatDigits <= kMostVisibleFloatDigits; });
}

float CVSessionRewardValue::Value() const {
    if (!hasCustomValue || !*GetCustomValue) return ConstantValue;
    // A constant of 10, a hook answer of 4 and a multiplier of 0.5 give 12.
    return ConstantValue + (*GetCustomValue)(customValueName)*multiplier;
}

std::string CVSessionRewardValue::TextValue() const {
    return prefix + NumberFormat::Fixed(Value(), visibleFloatDigits) + postfix;
}

CVSessionRewardValue::operator int() const {
    const double value = Value();
    // Converting NaN or an out-of-range number to int is undefined, hence the test and the clamp:
    // 3e9 becomes `INT_MAX`. The clamp works in double because a float cannot hold `INT_MAX`
    // exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

CVSessionRewardValue CVSessionRewardValue::operator+(const CVSessionRewardValue& other) const {
    CVSessionRewardValue sum = *this;
    // For the same custom value, 10 plus 2 times it and 5 plus 1 times it add up to 15 plus 3
    // times it.
    sum.ConstantValue += other.ConstantValue;
    sum.multiplier += other.multiplier;
    if (!hasCustomValue && other.hasCustomValue) {
        sum.hasCustomValue = true;
        sum.customValueName = other.customValueName;
    }
    return sum;
}

}  // namespace Corvane
