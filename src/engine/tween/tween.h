#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndlessLoops = -1;

constexpr auto EnumEntries(LoopType) {
    return EnumTable<LoopType>({{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
}

/// Refers to an animation made by a function of tweens.h. It plays by itself from the next tween step on,
/// also while its owner is inactive, and ends on completion, on `Kill`, or with its owner. Every operation
/// on an empty or ended tween does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // Settings, to be made before the first step.
    Tween SetEase(Ease ease) const;
    /// `count` passes in all, or `kEndlessLoops`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Waited once, before the first pass.
    Tween SetDelay(float seconds) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Runs on real time, so also while the time scale is 0.
    Tween SetUnscaled() const;
    /// After the values of each step were applied. Callbacks add up, and run in the order of adding.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // Building a sequence. A tween that is added plays as a part of it only, and needs its settings first.
    // A part keeps the start value of its first pass, and its callbacks run on forward passes only.
    Tween Append(const Tween& part) const;
    /// Starts together with what was last appended.
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it stands, without its completion callbacks.
    void Kill() const;
    /// Jumps to the end, runs the completion callbacks and ends it. An endless tween is only killed.
    void Complete() const;

    /// Not yet ended; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds of all passes, without the delay.
    float Duration() const;
    /// From 0 to 1 over all passes.
    float ElapsedFraction() const;

    /// Waits until it has ended in any way.
    Routine operator co_await() const;

private:
    std::weak_ptr<TweenState> state;
};

}  // namespace Engine
