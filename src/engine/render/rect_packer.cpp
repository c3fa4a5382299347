#include "engine/render/rect_packer.h"

#include <stdexcept>
#include <vector>

#include <stb_rect_pack.h>

namespace Engine {

struct RectPacker::Skyline {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

RectPacker::RectPacker(Vec2i area) : area(area), skyline(std::make_unique<Skyline>()) {
    // The skyline divides by the width.
    if (area.x <= 0 || area.y <= 0) throw std::invalid_argument("a rectangle packer needs an area with room");
    skyline->nodes.resize(area.x);
    Clear();
}

RectPacker::~RectPacker() = default;

std::optional<Vec2i> RectPacker::Place(Vec2i size) {
    stbrp_rect rect{.w = size.x, .h = size.y};
    if (stbrp_pack_rects(&skyline->context, &rect, 1) == 0) return std::nullopt;
    return Vec2i(rect.x, rect.y);
}

void RectPacker::Clear() {
    stbrp_init_target(&skyline->context, area.x, area.y, skyline->nodes.data(), area.x);
}

}  // namespace Engine
