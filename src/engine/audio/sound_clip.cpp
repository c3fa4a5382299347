#include "engine/audio/sound_clip.h"

#include <span>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/ogg.h"
#include "engine/core/in_parallel.h"

namespace Engine {

void LoadSoundClips(AssetFolder& folder) {
    constexpr std::string_view kNotWhole = "not a whole Ogg Vorbis file";
    const std::vector<AssetFile> files = folder.List(SoundClip::kFolder, ".ogg");
    std::vector<std::vector<std::uint8_t>> bytes(files.size());
    InParallel(files.size(), [&](std::size_t i) { bytes[i] = files[i].ReadBytes(); });
    std::vector<AssetFile> toCheck;
    // The clips keep their bytes, unchanged, for as long as the library lasts.
    std::unordered_map<std::string, std::span<const std::uint8_t>> clipBytes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<double> seconds = Ogg::Measure(bytes[i]);
        // A damaged clip is added too, or each use of it would be reported as well.
        const SoundClip& clip = AssetLibrary::Get().Add(
            files[i].name, std::make_unique<SoundClip>(std::move(bytes[i]), seconds.value_or(0)));
        if (seconds) {
            toCheck.push_back(files[i]);
            clipBytes.emplace(files[i].name, clip.OggVorbis());
        } else {
            folder.problems.Add(files[i].displayName, 1, "sound", kNotWhole);
        }
    }
    // The pages' checksums take a while, and only the launch's list of problems waits for them.
    folder.CheckAhead(
        std::move(toCheck),
        [clipBytes = std::move(clipBytes)](const AssetFile& file) {
            return Ogg::HasIntactPages(clipBytes.at(file.name));
        },
        "sound", std::string(kNotWhole));
}

}  // namespace Engine
