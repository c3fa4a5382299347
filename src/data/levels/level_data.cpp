#include "data/levels/level_data.h"

namespace Dumbwaiter {

void LevelData::Describe(Fields& fields) {
    fields.Required("Style", Style);
    fields.Required("ItemPossibilities", ItemPossibilities);
    fields.Optional("Shape", Shape);
    fields.Optional("gridConfigReference", gridConfigReference);
    fields.Optional("Boss", Boss);
    fields.Optional("Waves", Waves);
    fields.Optional("WaveInterval", WaveInterval);
    fields.Optional("DefaultWaveInGameCurrency", DefaultWaveInGameCurrency);
    fields.Optional("DefaultWaveSoftCurrency", DefaultWaveSoftCurrency);
    fields.Check("Shape", "has no cell",
                 [this] { return Shape.IsEmpty() || *std::max_element(Shape.begin(), Shape.end()) > 0; });
}

}  // namespace Dumbwaiter
