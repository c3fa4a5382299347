#include "engine/assets/project_settings.h"

#include "engine/assets/asset_folder.h"
#include "engine/assets/codecs.h"

namespace Engine {

ProjectSettings::ProjectSettings(AssetFolder& folder) {
    constexpr std::size_t kMaskBits = 32;

    if (const auto file = folder.Parse(folder.File("project.yaml"))) {
        ReadContext context{folder.problems};
        Reader(context, *file, "project").Record([&](Fields& fields) {
            fields.Required("scenes", scenes);
            fields.Optional("layers", layers);
            fields.Optional("sortingLayers", sortingLayers);
            fields.Optional("masterGain", masterGain);
            fields.Check("scenes", "needs a scene", [&] { return !scenes.empty(); });
            fields.Check("layers", "needs 1 to 32 layers",
                         [&] { return !layers.empty() && layers.size() <= kMaskBits; });
            fields.Check("sortingLayers", "needs a layer", [&] { return !sortingLayers.empty(); });
            fields.Check("masterGain", "must not be negative", [&] { return masterGain >= 0; });
        });
        context.RunChecks();
    }
    // Everything else is read against these lists, so their faults would only echo there.
    folder.problems.ThrowIfAny();
}

}  // namespace Engine
