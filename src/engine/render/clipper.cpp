#include "engine/render/clipper.h"

namespace Engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](float from, float to) {
        return static_cast<std::uint8_t>(std::lround(Lerp(from, to, t)));
    };
    const Pixel tint{mix(a.tint.r, b.tint.r), mix(a.tint.g, b.tint.g), mix(a.tint.b, b.tint.b),
                     mix(a.tint.a, b.tint.a)};
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), tint};
}

}  // namespace

std::span<const Vertex> Clipper::Clip(std::span<const Vertex> polygon, const Rect& area) {
    kept.assign(polygon.begin(), polygon.end());
    for (const int axis : {0, 1}) {
        Cut(axis, area.min[axis], 1);
        Cut(axis, area.Max()[axis], -1);
    }
    return kept;
}

void Clipper::Cut(int axis, float limit, float direction) {
    uncut.swap(kept);
    kept.clear();
    for (std::size_t i = 0; i < uncut.size(); ++i) {
        const Vertex& from = uncut[i];
        const Vertex& to = uncut[(i + 1) % uncut.size()];
        const float fromDepth = (from.position[axis] - limit) * direction;
        const float toDepth = (to.position[axis] - limit) * direction;
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace Engine
