#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <stb_image.h>

namespace Engine {
namespace {

constexpr int kMaxPictureSide = 2000;

bool EndsWithLastChunk(const std::filesystem::path& png) {
    constexpr std::string_view kLastChunk = "IEND\xae\x42\x60\x82";
    std::string tail(kLastChunk.size(), 0);
    std::ifstream(png, std::ios::binary)
        .seekg(-std::ssize(tail), std::ios::end)
        .read(tail.data(), std::ssize(tail));
    return tail == kLastChunk;
}

void Premultiply(Pixel& pixel) {
    if (pixel.a == UINT8_MAX) return;
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
    const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
    return {mean(p.r + q.r + r.r + s.r), mean(p.g + q.g + r.g + s.g), mean(p.b + q.b + r.b + s.b),
            mean(p.a + q.a + r.a + s.a)};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(const std::filesystem::path& png) {
    Vec2i size{};
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(png.c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!bytes) return std::nullopt;
    Bitmap bitmap(size);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), bytes.get(), bitmap.pixels.size() * sizeof(Pixel));
    std::for_each(bitmap.pixels.begin(), bitmap.pixels.end(), Premultiply);
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

Bitmap Bitmap::Halved() const {
    Bitmap half(HalfOf(size));
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* upper = Row(2 * y);
        const Pixel* lower = Row(std::min(2 * y + 1, size.y - 1));
        Pixel* out = half.Row(y);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size.x - 1);
            out[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap Bitmap::WithGutter() const {
    Bitmap padded(size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        const Pixel* in = Row(std::clamp(y - 1, 0, size.y - 1));
        Pixel* out = padded.Row(y);
        out[0] = in[0];
        std::copy_n(in, size.x, out + 1);
        out[size.x + 1] = in[size.x - 1];
    }
    return padded;
}

std::optional<Vec2i> ReadPngSize(const std::filesystem::path& png) {
    Vec2i size{};
    if (stbi_info(png.c_str(), &size.x, &size.y, nullptr) == 0 || !EndsWithLastChunk(png))
        return std::nullopt;
    if (size.x > kMaxPictureSide || size.y > kMaxPictureSide) return std::nullopt;
    return size;
}

}  // namespace Engine
