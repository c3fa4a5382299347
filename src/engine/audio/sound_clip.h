#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class AssetFolder;

/// A sound of assets/sound/, named by its path without the extension. It stays encoded; an output that
/// really plays decodes it.
class SoundClip final : public Asset {
public:
    static constexpr std::string_view kFolder = "sound";

    SoundClip(std::vector<std::uint8_t> oggVorbis, double seconds)
        : oggVorbis(std::move(oggVorbis)), seconds(seconds) {}
    /// One whose file is not in yet (`AssetFiles`).
    explicit SoundClip(std::filesystem::path lateFile) : lateFile(std::move(lateFile)) {}

    std::span<const std::uint8_t> OggVorbis() const { return oggVorbis; }
    double Seconds() const { return seconds; }
    /// Empty once the file is in.
    const std::filesystem::path& LateFile() const { return lateFile; }
    /// For the loading: the file's bytes, and how long they play.
    void Fill(std::vector<std::uint8_t> bytes, double playSeconds) {
        oggVorbis = std::move(bytes);
        seconds = playSeconds;
        lateFile.clear();
    }

private:
    std::vector<std::uint8_t> oggVorbis;
    double seconds = 0;
    std::filesystem::path lateFile;
};

/// Adds every clip to the `AssetLibrary`, and reports those that are damaged; it checks the whole files on
/// other threads, until `AssetFolder::EndParsingAhead`. A clip whose file is not in yet is added without its
/// bytes.
void LoadSoundClips(AssetFolder& folder);
/// Reads the clips that were not in at the launch, once every file is, and reports those that are damaged.
/// Answers the clips that it read.
std::vector<SoundClip*> LoadLateSoundClips(AssetFolder& folder);

}  // namespace Engine
