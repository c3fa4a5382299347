#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Reader;

/// A physics layer of the project's settings. Code that names an unknown one gets `std::invalid_argument`.
struct Layer {
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;

    int index = 0;
};

/// A set of physics layers; a list of names in data.
struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(Layer layer) const { return (bits >> layer.index & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

/// A sorting layer of the project's settings; a higher index draws later.
struct SortingLayer {
    static SortingLayer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const SortingLayer&) const = default;

    int index = 0;
};

void ReadPlain(const Reader& reader, Layer& layer);
void ReadPlain(const Reader& reader, LayerMask& mask);
void ReadPlain(const Reader& reader, SortingLayer& layer);

}  // namespace Engine
