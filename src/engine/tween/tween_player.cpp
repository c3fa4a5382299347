#include "engine/tween/tween_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

bool PlaysByItself(const std::shared_ptr<TweenState>& tween) {
    return !tween->sequence && !tween->IsOver();
}

}  // namespace

Tween TweenPlayer::Start(std::shared_ptr<TweenState> tween) {
    return Tween(tweens.emplace_back(std::move(tween)));
}

void TweenPlayer::Step() {
    const float gameTime = Time::Delta();
    const float realTime = Time::UnscaledDelta();
    // Tweens that callbacks start wait for the next step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (!PlaysByItself(tweens[i])) continue;
        TweenState& tween = *tweens[i];
        const float delta = tween.unscaled ? realTime : gameTime;
        if (!tween.paused && delta > 0) tween.Seek(tween.playhead + delta, true);
    }
    std::erase_if(tweens, [](const auto& tween) { return !PlaysByItself(tween); });
}

std::size_t TweenPlayer::LiveCount() const {
    return std::count_if(tweens.begin(), tweens.end(), PlaysByItself);
}

}  // namespace Engine
