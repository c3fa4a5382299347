#pragma once

namespace Dumbwaiter {

/// They key the top bar's counters, and the first is also the key in the save.
inline constexpr const char* kSoftCurrencyKey = "SoftCurrency";
inline constexpr const char* kInGameCurrencyKey = "InGameCurrency";

}  // namespace Dumbwaiter
