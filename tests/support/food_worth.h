#pragma once

#include <span>

#include "data/foods/item_data.h"

namespace Testing {

/// A player's rough idea of how strong the living heroes would be with these foods. It only serves to compare
/// one set with another.
float FoodWorth(std::span<const Dumbwaiter::ItemData* const> foods);

}  // namespace Testing
