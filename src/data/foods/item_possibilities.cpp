#include "data/foods/item_possibilities.h"

#include <algorithm>
#include <cctype>

#include "engine/core/algorithm.h"
#include "engine/core/random.h"

namespace Dumbwaiter {
namespace {

/// Punctuation before digits before letters; case decides only between otherwise equal texts, lower first.
auto AlphabeticalKey(const std::string& text) {
    std::vector<std::pair<bool, int>> characters;
    std::vector<bool> capitals;
    for (const unsigned char c : text) {
        characters.emplace_back(std::isalnum(c) != 0, std::tolower(c));
        capitals.push_back(std::isupper(c) != 0);
    }
    return std::pair(characters, capitals);
}

}  // namespace

void ItemPossibilities::ItemWeight::Describe(Fields& fields) {
    fields.Optional("Weight", Weight);
    fields.Check("Weight", "must not be negative", [this] { return Weight >= 0; });
}

void ItemPossibilities::Describe(Fields& fields) {
    fields.Required("itemPossibilities", itemPossibilities);
}

const ItemData* ItemPossibilities::operator[](int i) const {
    std::vector<const ItemData*> foods = itemPossibilities.Keys();
    Engine::StableSortBy(foods, [](const ItemData* food) { return AlphabeticalKey(food->SaveKey); });
    return foods.at(i);
}

std::vector<const ItemData*> ItemPossibilities::PickItem(int amount) const {
    const float totalWeight = CalculateTotalWeight();
    std::vector<const ItemData*> picks(amount);
    for (const ItemData*& pick : picks) pick = PickItem(totalWeight);
    return picks;
}

const ItemData* ItemPossibilities::PickItem(float totalWeight) const {
    const float draw = Engine::Random::Range(0.0F, totalWeight);
    float sum = 0;
    for (const auto& [food, weight] : itemPossibilities) {
        sum += weight;
        if (draw <= sum) return food;
    }
    return nullptr;
}

float ItemPossibilities::CalculateTotalWeight() const {
    float sum = 0;
    for (const auto& [food, weight] : itemPossibilities) sum += weight;
    return sum;
}

const ItemData* ItemPossibilities::FindPreviousItem(const ItemData* nextItem) const {
    for (const auto& [food, weight] : itemPossibilities) {
        if (food->NextTier == nextItem) return FindPreviousItem(food);
    }
    return nextItem;
}

}  // namespace Dumbwaiter
