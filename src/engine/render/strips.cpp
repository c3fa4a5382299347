#include "engine/render/strips.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// How far from its own length a picture may be stretched before its borders visibly change.
constexpr float kUnnoticedStretch = 0.07F;
/// Bounds the work for tiles that have shrunk to specks.
constexpr int kMaxTiles = 256;

}  // namespace

void SliceAxis(const Strip& whole, float length, float low, float high, std::vector<Strip>& strips) {
    // A bar is drawn at about its picture's height; one row instead of three is a third of the triangles.
    if (std::abs(whole.to - whole.from - length) <= length * kUnnoticedStretch) {
        strips.push_back(whole);
        return;
    }
    const Strip middle{whole.from + low, whole.to - high, low / length, 1 - high / length};
    if (low > 0) strips.push_back({whole.from, middle.from, 0, middle.uvFrom});
    if (middle.to > middle.from) strips.push_back(middle);
    if (high > 0) strips.push_back({middle.to, whole.to, middle.uvTo, 1});
}

void KeepWithin(std::vector<Strip>& strips, float low, float high) {
    std::size_t kept = 0;
    for (Strip strip : strips) {
        if (strip.uvTo <= low || strip.uvFrom >= high) continue;
        if (strip.uvTo > strip.uvFrom) {
            const float unitsPerUv = (strip.to - strip.from) / (strip.uvTo - strip.uvFrom);
            if (strip.uvFrom < low) {
                strip.from += (low - strip.uvFrom) * unitsPerUv;
                strip.uvFrom = low;
            }
            if (strip.uvTo > high) {
                strip.to -= (strip.uvTo - high) * unitsPerUv;
                strip.uvTo = high;
            }
        }
        strips[kept++] = strip;
    }
    strips.resize(kept);
}

void TileAxis(const Strip& whole, float length, const Strip& visible, std::vector<Strip>& strips) {
    const float end = std::min(whole.to, visible.to);
    float from = whole.from + std::max(0.0F, std::floor((visible.from - whole.from) / length)) * length;
    for (int count = 0; from < end && count < kMaxTiles; ++count) {
        const float to = std::min(from + length, whole.to);
        strips.push_back({from, to, 0, (to - from) / length});
        from = to;
    }
}

}  // namespace Engine
