#pragma once

#include <cstdint>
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

    std::span<const std::uint8_t> OggVorbis() const { return oggVorbis; }
    double Seconds() const { return seconds; }

private:
    std::vector<std::uint8_t> oggVorbis;
    double seconds;
};

/// Adds every clip to the `AssetLibrary`, and reports those that are damaged; it checks the whole files on
/// other threads, until `AssetFolder::EndParsingAhead`.
void LoadSoundClips(AssetFolder& folder);

}  // namespace Engine
