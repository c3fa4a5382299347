#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/project_settings.h"
#include "engine/assets/reader.h"

namespace Engine {
namespace {

using Names = std::vector<std::string>;

const Names& PhysicsLayers() {
    return ProjectSettings::Get().layers;
}
const Names& SortingLayers() {
    return ProjectSettings::Get().sortingLayers;
}

std::optional<int> Find(const Names& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

int IndexOf(const Names& names, std::string_view name) {
    if (const auto index = Find(names, name)) return *index;
    throw std::invalid_argument("assets/project.yaml has no layer named \"" + std::string(name) + '"');
}

int ReadIndex(const Reader& reader, const Names& names) {
    const auto text = reader.Text();
    if (!text) return 0;
    const auto index = Find(names, *text);
    if (!index) reader.FailUnknown("layer");
    return index.value_or(0);
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    return {IndexOf(PhysicsLayers(), name)};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1U << Layer::Named(name).index;
    return mask;
}

SortingLayer SortingLayer::Named(std::string_view name) {
    return {IndexOf(SortingLayers(), name)};
}

const std::string& SortingLayer::Name() const {
    return SortingLayers().at(index);
}

void ReadPlain(const Reader& reader, Layer& layer) {
    layer.index = ReadIndex(reader, PhysicsLayers());
}

void ReadPlain(const Reader& reader, LayerMask& mask) {
    mask = {};
    for (const Reader& element : reader.Elements()) mask.bits |= 1U << ReadIndex(element, PhysicsLayers());
}

void ReadPlain(const Reader& reader, SortingLayer& layer) {
    layer.index = ReadIndex(reader, SortingLayers());
}

}  // namespace Engine
