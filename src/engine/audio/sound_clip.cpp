#include "engine/audio/sound_clip.h"

#include <fstream>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/ogg.h"

namespace Engine {
namespace {

/// Empty when the file cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::vector<std::uint8_t> bytes(error ? 0 : size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) bytes.clear();
    return bytes;
}

}  // namespace

void LoadSoundClips(AssetFolder& folder) {
    for (const AssetFile& file : folder.List(SoundClip::kFolder, ".ogg")) {
        std::vector<std::uint8_t> bytes = ReadBytes(file.path);
        const std::optional<double> seconds = Ogg::Measure(bytes);
        if (!seconds) folder.problems.Add(file.displayName, 1, "sound", "not a whole Ogg Vorbis file");
        // A damaged clip is added too, or each use of it would be reported as well.
        AssetLibrary::Get().Add(file.name,
                                std::make_unique<SoundClip>(std::move(bytes), seconds.value_or(0)));
    }
}

}  // namespace Engine
