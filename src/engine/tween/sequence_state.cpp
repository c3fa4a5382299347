#include "engine/tween/sequence_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/math.h"

namespace Engine {

SequenceState::SequenceState(LifetimeId owner) : TweenState(owner, 0) {
    ease = Ease::Linear;
}

void SequenceState::Append(std::shared_ptr<TweenState> part) {
    Insert(std::move(part), passLength);
}

void SequenceState::Join(std::shared_ptr<TweenState> part) {
    Insert(std::move(part), parts.empty() ? 0 : parts.back().start);
}

void SequenceState::Insert(std::shared_ptr<TweenState> part, double start) {
    if (part->sequence || part.get() == this) throw std::logic_error("a tween can play in one sequence only");
    part->sequence = this;
    const double end = start + part->delay + part->Duration();
    passLength = std::max(passLength, end);
    parts.push_back({std::move(part), start, end});
}

void SequenceState::Show(double time, bool withCallbacks) {
    if (ease != Ease::Linear && time < passLength && std::isfinite(passLength)) {
        time = passLength * Clamp01(Evaluate(ease, static_cast<float>(time / passLength)));
    }
    if (time >= std::exchange(shownTime, time)) {
        PlayForward(time, withCallbacks);
    } else {
        PlayBackward(time);
    }
}

void SequenceState::Reset() {
    shownTime = 0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->tween->Rewind();
}

void SequenceState::PlayForward(double time, bool withCallbacks) {
    // By index, since a callback may add parts.
    for (std::size_t i = 0; i < parts.size() && parts[i].start <= time; ++i) {
        TweenState& tween = *parts[i].tween;
        if (tween.atEnd) continue;
        tween.relative |= relative;
        // Subtracting the start could fall short of the part's end by a rounding error.
        const bool isPast = time >= parts[i].end;
        tween.Seek(isPast ? std::numeric_limits<double>::max() : time - parts[i].start, withCallbacks);
    }
}

void SequenceState::PlayBackward(double time) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (time < part->end) part->tween->Seek(time - part->start, false);
    }
}

}  // namespace Engine
