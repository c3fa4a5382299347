#pragma once

#include <array>
#include <string_view>

namespace Engine {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

/// An enumeration lists its members once, in a function beside it (a friend for a nested one):
///
///     constexpr auto EnumEntries(Axis) { return EnumTable<Axis>({{"X", Axis::X}, {"Y", Axis::Y}}); }
template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> EnumTable(const EnumEntry<E> (&entries)[N]) {
    return std::to_array(entries);
}

template <class E>
concept NamedEnum = requires(E value) {
    EnumEntries(value);
};

/// Empty for a value that the enumeration does not declare.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

}  // namespace Engine
