#include "engine/audio/sound_clip.h"

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/ogg.h"
#include "engine/core/in_parallel.h"

namespace Engine {

void LoadSoundClips(AssetFolder& folder) {
    struct Read {
        std::vector<std::uint8_t> bytes;
        std::optional<double> seconds;
    };
    const std::vector<AssetFile> files = folder.List(SoundClip::kFolder, ".ogg");
    std::vector<Read> reads(files.size());
    InParallel(files.size(), [&](std::size_t i) {
        reads[i].bytes = files[i].ReadBytes();
        reads[i].seconds = Ogg::Measure(reads[i].bytes);
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!reads[i].seconds)
            folder.problems.Add(files[i].displayName, 1, "sound", "not a whole Ogg Vorbis file");
        // A damaged clip is added too, or each use of it would be reported as well.
        AssetLibrary::Get().Add(files[i].name, std::make_unique<SoundClip>(std::move(reads[i].bytes),
                                                                           reads[i].seconds.value_or(0)));
    }
}

}  // namespace Engine
