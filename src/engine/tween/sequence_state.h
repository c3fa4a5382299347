#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace Engine {

/// A tween whose pass plays other tweens.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(LifetimeId owner);

    void Append(std::shared_ptr<TweenState> part);
    void Join(std::shared_ptr<TweenState> part);

private:
    struct Part {
        std::shared_ptr<TweenState> tween;
        double start = 0;
        double end = 0;
    };

    void Show(double time, bool withCallbacks) override;
    void Reset() override;

    void Insert(std::shared_ptr<TweenState> part, double start);
    void PlayForward(double time, bool withCallbacks);
    void PlayBackward(double time);

    /// In the order of their starts.
    std::vector<Part> parts;
    double shownTime = 0;
};

}  // namespace Engine
