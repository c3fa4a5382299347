// The launch reads only each picture's header and checks its chunks' checksums; the pixels are decoded
// when a picture is first drawn. A picture that is framed well but cannot be decoded would ship, and draw
// as nothing.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/in_parallel.h"
#include "engine/render/bitmap.h"
#include "support/test_app.h"

namespace Dumbwaiter {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// The pictures below `folder` that do not decode, by their paths from it, sorted.
std::vector<std::string> UndecodablePictures(const fs::path& folder) {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
    std::ranges::sort(pictures);
    std::vector<char> decodes(pictures.size());
    Engine::InParallel(pictures.size(),
                       [&](std::size_t i) { decodes[i] = Engine::Bitmap::Decode(pictures[i]).has_value(); });
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!decodes[i]) failed.push_back(pictures[i].lexically_relative(folder).generic_string());
    }
    return failed;
}

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::uint32_t ChunkChecksum(std::string_view bytes) {
    std::uint32_t sum = UINT32_MAX;
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? 0xedb88320 : 0);
    }
    return ~sum;
}

/// The picture with its first image chunk's compressed stream spoilt, and that chunk's checksum made to fit.
std::string WithSpoiltPixels(std::string png) {
    const std::size_t type = png.find("IDAT");
    std::size_t length = 0;
    for (const char byte : png.substr(type - 4, 4)) length = length << 8 | static_cast<std::uint8_t>(byte);
    png[type + 4] = '\xff';  // The stream's header: no such compression method.
    const std::uint32_t sum = ChunkChecksum(std::string_view(png).substr(type, 4 + length));
    for (int i = 0; i < 4; ++i) png[type + 4 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
    return png;
}

TEST(ShippedPicturesTest, EveryPictureOfTheBuiltAssetsDecodes) {
    EXPECT_THAT(UndecodablePictures(Testing::BuiltAssets() / "art"), IsEmpty())
        << "these pictures, built from the SVG of the same name below assets/art, would draw as nothing";
}

TEST(ShippedPicturesTest, APictureThatPassesTheLaunchsCheckButDoesNotDecodeIsNamed) {
    const Testing::TempFolder folder;
    const std::string good = Read(Testing::BuiltAssets() / "art/foods/egg_1.png");
    folder.Write("foods/egg_1.png", good);
    folder.Write("foods/egg_2.png", WithSpoiltPixels(good));
    ASSERT_TRUE(Engine::IsWholePng(folder.Path() / "foods/egg_2.png"));

    EXPECT_THAT(UndecodablePictures(folder.Path()), ElementsAre("foods/egg_2.png"));
}

}  // namespace
}  // namespace Dumbwaiter
