#include "engine/audio/sound_clip.h"

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/ogg.h"

namespace Engine {

void LoadSoundClips(AssetFolder& folder) {
    for (const AssetFile& file : folder.List(SoundClip::kFolder, ".ogg")) {
        std::vector<std::uint8_t> bytes = file.ReadBytes();
        const std::optional<double> seconds = Ogg::Measure(bytes);
        if (!seconds) folder.problems.Add(file.displayName, 1, "sound", "not a whole Ogg Vorbis file");
        // A damaged clip is added too, or each use of it would be reported as well.
        AssetLibrary::Get().Add(file.name,
                                std::make_unique<SoundClip>(std::move(bytes), seconds.value_or(0)));
    }
}

}  // namespace Engine
