#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

double TweenState::Duration() const {
    return loops == kEndlessLoops ? std::numeric_limits<double>::infinity() : passLength * loops;
}

void TweenState::Seek(double time, bool withCallbacks) {
    if (IsOver()) return;
    if (time < delay) {
        Rewind();
        playhead = time;
        return;
    }
    playhead = time;
    begun = true;

    const double played = time - delay;
    atEnd = played >= Duration();
    if (atEnd || passLength == 0) {
        MoveToPass(std::max(loops - 1, 0), withCallbacks);
        ShowInPass(passLength, withCallbacks);
    } else {
        const auto target = static_cast<std::int64_t>(played / passLength);
        MoveToPass(target, withCallbacks);
        ShowInPass(target == 0 ? played : played - passLength * static_cast<double>(target), withCallbacks);
    }
    if (withCallbacks) RunCallbacks();
}

void TweenState::Rewind() {
    if (!begun || IsOver()) return;
    Reset();
    playhead = 0;
    pass = 0;
    begun = false;
    atEnd = false;
}

void TweenState::ShowInPass(double time, bool withCallbacks) {
    if (IsOver()) return;
    time = std::clamp(time, 0.0, passLength);
    if (!IsReversed()) {
        Show(time, withCallbacks);
    } else if (time < passLength) {
        Show(passLength - time, false);
    } else {
        Reset();
    }
}

void TweenState::MoveToPass(std::int64_t target, bool withCallbacks) {
    // Only a sequence around it moves backwards, and then without callbacks, so nothing is skipped.
    pass = std::min(pass, target);
    while (pass < target) {
        ShowInPass(passLength, withCallbacks);
        if (IsOver()) return;
        if (loopType == LoopType::Restart) Reset();
        ++pass;
    }
}

void TweenState::RunCallbacks() {
    for (const Tween::Callback& callback : onUpdate) {
        if (!IsOver()) callback();
    }
    if (!atEnd || IsOver()) return;
    ended = sequence == nullptr;
    for (const Tween::Callback& callback : onComplete) {
        if (owner.IsAlive()) callback();
    }
}

}  // namespace Engine
