#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Owns every tween, and steps each once a frame in the order of starting.
class TweenPlayer : public Service<TweenPlayer> {
public:
    Tween Start(std::shared_ptr<TweenState> tween);
    void Step();

    /// Tweens that have not ended, paused ones too; a sequence counts as one.
    std::size_t LiveCount() const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Engine
