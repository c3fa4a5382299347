#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/tween/sequence_state.h"

namespace Engine {
namespace {

/// Null for an empty or ended tween.
std::shared_ptr<TweenState> Live(const std::weak_ptr<TweenState>& state) {
    auto tween = state.lock();
    return tween && !tween->IsOver() ? tween : nullptr;
}

SequenceState& AsSequence(TweenState& tween) {
    auto* sequence = dynamic_cast<SequenceState*>(&tween);
    if (!sequence) throw std::logic_error("only a sequence takes parts");
    return *sequence;
}

std::shared_ptr<TweenState> AppendWait(TweenState& sequence, float seconds) {
    auto wait = std::make_shared<TweenState>(sequence.owner, std::max(seconds, 0.0F));
    AsSequence(sequence).Append(wait);
    return wait;
}

Routine WaitForEnd(Tween tween) {
    while (tween.IsActive()) co_await NextFrame{};
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = Live(state)) tween->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto tween = Live(state)) {
        tween->loops = count < 0 ? kEndlessLoops : std::max(count, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = Live(state)) tween->delay = std::max(seconds, 0.0F);
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto tween = Live(state)) tween->relative = true;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto tween = Live(state)) tween->unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto tween = Live(state); tween && callback) tween->onUpdate.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto tween = Live(state); tween && callback) tween->onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    if (const auto tween = Live(state); tween && part.IsActive())
        AsSequence(*tween).Append(part.state.lock());
    return *this;
}

Tween Tween::Join(const Tween& part) const {
    if (const auto tween = Live(state); tween && part.IsActive()) AsSequence(*tween).Join(part.state.lock());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto tween = Live(state)) AppendWait(*tween, seconds);
    return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
    if (const auto tween = Live(state)) Tween(AppendWait(*tween, 0)).OnComplete(std::move(callback));
    return *this;
}

void Tween::Pause() const {
    if (const auto tween = Live(state)) tween->paused = true;
}

void Tween::Play() const {
    if (const auto tween = Live(state)) tween->paused = false;
}

void Tween::Kill() const {
    if (const auto tween = Live(state)) tween->ended = true;
}

void Tween::Complete() const {
    const auto tween = Live(state);
    // One that is at its end already is being completed further up the stack.
    if (!tween || tween->sequence || tween->atEnd) return;
    if (std::isfinite(tween->Duration())) tween->Seek(std::numeric_limits<double>::max(), true);
    tween->ended = true;
}

bool Tween::IsActive() const {
    return Live(state) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto tween = Live(state);
    return tween && !tween->paused;
}

float Tween::Duration() const {
    const auto tween = Live(state);
    return tween ? static_cast<float>(tween->Duration()) : 0;
}

float Tween::ElapsedFraction() const {
    const auto tween = Live(state);
    if (!tween || tween->Duration() == 0) return 0;
    return static_cast<float>(std::clamp((tween->playhead - tween->delay) / tween->Duration(), 0.0, 1.0));
}

Routine Tween::operator co_await() const {
    return WaitForEnd(*this);
}

}  // namespace Engine
