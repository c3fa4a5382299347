#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "corvane/prelude.h"

namespace Corvane {

/// A small dictionary that enumerates in the order in which its keys were added. Look-ups are linear, and
/// adding or removing a key invalidates references to values. It is stored as two parallel lists:
///
///     Values: {keyData: [Health, Damage], valueData: [10, 2]}
template <class TKey, class TValue>
class SerializedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Pair> initial) {
        for (const auto& [key, value] : initial) Add(key, value);
    }

    int Count() const { return static_cast<int>(pairs.size()); }
    bool IsEmpty() const { return pairs.empty(); }
    bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }

    /// Null when the key is missing.
    const TValue* TryGetValue(const TKey& key) const { return Find(pairs, key); }
    TValue* TryGetValue(const TKey& key) { return Find(pairs, key); }

    /// Throws `std::out_of_range` when the key is missing.
    const TValue& At(const TKey& key) const { return Present(TryGetValue(key)); }
    TValue& At(const TKey& key) { return Present(TryGetValue(key)); }

    /// Adds a missing key, last, with a default value.
    TValue& operator[](const TKey& key) {
        TValue* value = TryGetValue(key);
        return value ? *value : Add(key, TValue{});
    }

    /// Throws `std::invalid_argument` for a null key or one that is already there.
    TValue& Add(const TKey& key, TValue value) {
        if (IsAbsent(key)) throw std::invalid_argument("a dictionary cannot hold a null key");
        if (ContainsKey(key)) throw std::invalid_argument("the key is already in the dictionary");
        return pairs.emplace_back(key, std::move(value)).second;
    }

    /// Whether the key was there.
    bool Remove(TKey key) {
        return std::erase_if(pairs, [&](const Pair& pair) { return pair.first == key; }) > 0;
    }
    void Clear() { pairs.clear(); }

    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }

    /// Keys must not be changed through an iterator.
    auto begin() { return pairs.begin(); }
    auto end() { return pairs.end(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

    void Describe(Fields& fields) {
        fields.Optional("keyData", keyData);
        fields.Optional("valueData", valueData);
        fields.Check("keyData", "a key is empty",
                     [this] { return std::none_of(keyData.begin(), keyData.end(), IsAbsent); });
    }

    void OnBeforeSerialize() {
        keyData = Keys();
        valueData = Values();
    }

    /// The surplus of the longer list is ignored; a repeated key keeps its first place and its last value.
    void OnAfterDeserialize() {
        Clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) {
            if (!IsAbsent(keyData[i])) (*this)[keyData[i]] = valueData[i];
        }
    }

private:
    static bool IsAbsent([[maybe_unused]] const TKey& key) {
        if constexpr (std::is_pointer_v<TKey>) return key == nullptr;
        return false;
    }

    static auto* Find(auto& all, const TKey& key) {
        const auto match =
            std::find_if(all.begin(), all.end(), [&](const Pair& p) { return p.first == key; });
        return match == all.end() ? nullptr : &match->second;
    }

    static auto& Present(auto* value) {
        if (!value) throw std::out_of_range("the key is not in the dictionary");
        return *value;
    }

    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        column.reserve(pairs.size());
        for (const Pair& pair : pairs) column.push_back(pair.*member);
        return column;
    }

    std::vector<Pair> pairs;
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

}  // namespace Corvane
