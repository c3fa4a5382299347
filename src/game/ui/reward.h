#pragma once

#include "data/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Dumbwaiter::Game::UI {

/// One row of the end panel's list.
struct Reward final : Component {
    void Describe(Fields& fields) override {
        fields.Required("rewardImage", rewardImage);
        fields.Required("rewardAmount", rewardAmount);
    }

    Handle<Engine::Image> rewardImage;
    Handle<Engine::Label> rewardAmount;
};

}  // namespace Dumbwaiter::Game::UI
