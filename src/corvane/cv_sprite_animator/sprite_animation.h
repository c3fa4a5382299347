#pragma once

#include <string>
#include <vector>

#include "corvane/prelude.h"
#include "engine/render/sprite.h"

namespace Corvane {

/// One sequence of a `SpriteAnimator`.
struct SpriteAnimation {
    void Describe(Fields& fields) {
        fields.Required("sprites", sprites);
        fields.Optional("TriggerOnEnd", TriggerOnEnd);
        fields.Check("sprites", "needs at least one sprite", [this] { return !sprites.empty(); });
    }

    int Length() const { return static_cast<int>(sprites.size()); }
    const Engine::Sprite* operator[](int index) const { return sprites.at(index); }
    const Engine::Sprite*& operator[](int index) { return sprites.at(index); }

    std::vector<const Engine::Sprite*> sprites;
    /// The animator trigger to set when the sequence wraps; empty for none.
    std::string TriggerOnEnd;
};

}  // namespace Corvane
