#pragma once

#include <cstdint>
#include <list>

#include "engine/tween/tween.h"

namespace Engine {

/// What a `Tween` refers to: a playhead that runs through delay and passes. On its own it is a mere wait;
/// a subclass shows something for each moment of a pass.
struct TweenState {
    TweenState(LifetimeId owner, double passLength) : owner(owner), passLength(passLength) {}
    virtual ~TweenState() = default;

    /// It has ended, or its owner or a sequence around it has.
    bool IsOver() const { return ended || !owner.IsAlive() || (sequence && sequence->IsOver()); }
    /// All passes without the delay; infinite for an endless tween.
    double Duration() const;

    /// Moves the playhead, either way, to `time` seconds from the start of the delay.
    void Seek(double time, bool withCallbacks);
    /// Back to before the start, without callbacks.
    void Rewind();

    LifetimeId owner;
    /// The sequence that owns and plays it, if any.
    const TweenState* sequence = nullptr;

    double passLength = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool unscaled = false;
    /// Lists, so that a running callback may add another.
    std::list<Tween::Callback> onUpdate;
    std::list<Tween::Callback> onComplete;

    double playhead = 0;
    bool paused = false;
    /// The playhead stands behind the last pass; that ends any tween but a part of a sequence.
    bool atEnd = false;
    bool ended = false;

protected:
    /// Shows the moment `time` of a pass.
    virtual void Show(double /*time*/, bool /*withCallbacks*/) {}
    /// Undoes a pass.
    virtual void Reset() {}

private:
    bool IsReversed() const { return loopType == LoopType::Yoyo && pass % 2 != 0; }
    void ShowInPass(double time, bool withCallbacks);
    void MoveToPass(std::int64_t target, bool withCallbacks);
    void RunCallbacks();

    std::int64_t pass = 0;
    bool begun = false;
};

}  // namespace Engine
