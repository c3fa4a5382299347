#pragma once

#include <functional>
#include <string>

#include "corvane/prelude.h"
#include "engine/core/app_local.h"

namespace Corvane {

/// One tuned number of a reward, with the decoration that shows it to the player.
struct CVSessionRewardValue {
    /// A hook that a game may assign: the number that goes by a `customValueName`.
    static inline Engine::AppLocal<std::function<float(const std::string& name)>> GetCustomValue;

    void Describe(Fields& fields);

    /// `ConstantValue`, plus the hook's answer times `multiplier` when it `hasCustomValue`.
    float Value() const;
    /// Such as "+12.5%".
    std::string TextValue() const;

    operator float() const { return Value(); }
    /// Truncates toward zero.
    operator int() const;

    /// Adds the constants and the multipliers. The decoration is this one's, and so is the custom value's
    /// name unless only `other` has a custom value.
    CVSessionRewardValue operator+(const CVSessionRewardValue& other) const;

    /// The most decimals that the shortest decimal form of a float has: the smallest, 1e-45, has as many.
    /// Past them a text would only grow zeros, and a count of millions could not be written at all.
    static constexpr int kMostVisibleFloatDigits = 45;

    /// Data outside 0 to `kMostVisibleFloatDigits` stops the launch.
    int visibleFloatDigits = 0;
    std::string prefix;
    std::string postfix;
    float ConstantValue = 0;
    bool hasCustomValue = false;
    std::string customValueName;
    float multiplier = 0;
};

}  // namespace Corvane
