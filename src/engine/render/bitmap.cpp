#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include <stb_image.h>

#include "engine/assets/asset_files.h"

namespace Engine {
namespace {

constexpr int kMaxPictureSide = 2000;

/// Eight tables, so that the checksum takes eight bytes at a step: the launch checks every picture.
constexpr auto kChecksumTables = [] {
    constexpr std::uint32_t kPolynomial = 0xedb88320;
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t sum = byte;
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? kPolynomial : 0);
        tables[0][byte] = sum;
    }
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (std::size_t byte = 0; byte < 256; ++byte)
            tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xff];
    }
    return tables;
}();

/// The checksum of a chunk (ISO 3309).
std::uint32_t Checksum(std::string_view bytes) {
    const auto& t = kChecksumTables;
    const auto at = [&](std::size_t i) { return std::uint32_t{static_cast<std::uint8_t>(bytes[i])}; };
    std::uint32_t sum = UINT32_MAX;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t low = sum ^ (at(i) | at(i + 1) << 8 | at(i + 2) << 16 | at(i + 3) << 24);
        sum = t[7][low & 0xff] ^ t[6][(low >> 8) & 0xff] ^ t[5][(low >> 16) & 0xff] ^ t[4][low >> 24] ^
              t[3][at(i + 4)] ^ t[2][at(i + 5)] ^ t[1][at(i + 6)] ^ t[0][at(i + 7)];
    }
    for (; i < bytes.size(); ++i) sum = (sum >> 8) ^ t[0][(sum ^ at(i)) & 0xff];
    return ~sum;
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Whether every chunk is whole and its checksum holds, up to the last one. The decoder checks none of
/// this, and would read a damaged picture as another.
bool IsIntact(std::string_view all) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kFraming = 12;
    for (std::size_t at = kSignatureSize; at + kFraming <= all.size();) {
        const std::size_t length = BigEndian(all.substr(at));
        if (length > all.size() - at - kFraming) return false;
        if (Checksum(all.substr(at + 4, 4 + length)) != BigEndian(all.substr(at + 8 + length))) return false;
        if (all.substr(at + 4, 4) == "IEND") return at + kFraming + length == all.size();
        at += kFraming + length;
    }
    return false;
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
    const std::optional<std::string> file = AssetFiles::Read(png);
    if (!file) return std::nullopt;
    Vec2i size{};
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file->data()), static_cast<int>(file->size()),
                              &size.x, &size.y, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!bytes) return std::nullopt;
    Bitmap bitmap(size);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), bytes.get(), bitmap.pixels.size() * sizeof(Pixel));
    std::for_each(bitmap.pixels.begin(), bitmap.pixels.end(), Premultiply);
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

Rect Bitmap::InkBounds() const {
    const auto isInked = [](Pixel pixel) { return (pixel.r | pixel.g | pixel.b | pixel.a) != 0; };
    Vec2i min = size;
    Vec2i max{0, 0};
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = Row(y);
        const Pixel* first = std::find_if(row, row + size.x, isInked);
        if (first == row + size.x) continue;
        const auto last = std::find_if(std::make_reverse_iterator(row + size.x),
                                       std::make_reverse_iterator(first), isInked);
        min = glm::min(min, Vec2i(static_cast<int>(first - row), y));
        max = glm::max(max, Vec2i(static_cast<int>(last.base() - row), y + 1));
    }
    return max.x > min.x ? Rect{Vec2(min), Vec2(max - min)} : Rect{};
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
    // The signature, and the header chunk that follows it.
    constexpr std::size_t kHeaderBytes = 33;
    const std::optional<std::string> header = AssetFiles::ReadStart(png, kHeaderBytes);
    if (!header) return std::nullopt;
    Vec2i size{};
    const auto* data = reinterpret_cast<const stbi_uc*>(header->data());
    if (stbi_info_from_memory(data, static_cast<int>(header->size()), &size.x, &size.y, nullptr) == 0)
        return std::nullopt;
    if (size.x > kMaxPictureSide || size.y > kMaxPictureSide) return std::nullopt;
    return size;
}

bool IsWholePng(const std::filesystem::path& png) {
    const std::optional<std::string> bytes = AssetFiles::Read(png);
    return bytes && IsIntact(*bytes);
}

}  // namespace Engine
