#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/render/sprite.h"

namespace Dumbwaiter {

struct LevelStyle final : Engine::Asset {
    void Describe(Fields& fields) override {
        fields.Required("DisplayName", DisplayName);
        fields.Required("DisplayImage", DisplayImage);
        fields.Required("SeamlessBackground", SeamlessBackground);
        fields.Optional("EndBackground", EndBackground);
    }

    std::string DisplayName;
    /// Its card on the carousel.
    const Engine::Sprite* DisplayImage = nullptr;
    /// The shaft; it repeats vertically.
    const Engine::Sprite* SeamlessBackground = nullptr;
    /// Where the shaft ends during the boss fight; as large as the repeating picture.
    const Engine::Sprite* EndBackground = nullptr;
};

}  // namespace Dumbwaiter
