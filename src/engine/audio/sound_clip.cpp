#include "engine/audio/sound_clip.h"

#include <span>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_files.h"
#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/ogg.h"
#include "engine/core/in_parallel.h"

namespace Engine {

namespace {

constexpr std::string_view kNotWhole = "not a whole Ogg Vorbis file";

/// Reads the clips' bytes into the library's clips, and checks them on other threads.
void Read(AssetFolder& folder, const std::vector<AssetFile>& files, const std::vector<SoundClip*>& clips) {
    std::vector<std::vector<std::uint8_t>> bytes(files.size());
    InParallel(files.size(), [&](std::size_t i) { bytes[i] = files[i].ReadBytes(); });
    std::vector<AssetFile> toCheck;
    // The clips keep their bytes, unchanged, for as long as the library lasts.
    std::unordered_map<std::string, std::span<const std::uint8_t>> clipBytes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<double> seconds = Ogg::Measure(bytes[i]);
        // A damaged clip stays too, or each use of it would be reported as well.
        clips[i]->Fill(std::move(bytes[i]), seconds.value_or(0));
        if (seconds) {
            toCheck.push_back(files[i]);
            clipBytes.emplace(files[i].name, clips[i]->OggVorbis());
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

/// Reads the file of each clip that `clipOf` gives for it, none where it gives null, and answers those clips.
template <class ClipOf>
std::vector<SoundClip*> ReadClips(AssetFolder& folder, ClipOf clipOf) {
    std::vector<AssetFile> files;
    std::vector<SoundClip*> clips;
    for (AssetFile& file : folder.List(SoundClip::kFolder, ".ogg")) {
        SoundClip* clip = clipOf(file);
        if (!clip) continue;
        clips.push_back(clip);
        files.push_back(std::move(file));
    }
    Read(folder, files, clips);
    return clips;
}

}  // namespace

void LoadSoundClips(AssetFolder& folder) {
    ReadClips(folder, [](const AssetFile& file) -> SoundClip* {
        SoundClip& clip = AssetLibrary::Get().Add(file.name, std::make_unique<SoundClip>(file.path));
        return AssetFiles::IsIn(file.path) ? &clip : nullptr;
    });
}

std::vector<SoundClip*> LoadLateSoundClips(AssetFolder& folder) {
    return ReadClips(folder, [](const AssetFile& file) -> SoundClip* {
        auto* clip = AssetLibrary::Get().Find<SoundClip>(file.name);
        return clip && !clip->LateFile().empty() ? clip : nullptr;
    });
}

}  // namespace Engine
