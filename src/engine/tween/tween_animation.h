#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

/// An animation authored in data: tracks that play together.
///
///     TweenAnimation:
///       autoPlay: false       # restart whenever the component is enabled
///       unscaled: false
///       tracks:
///         - {target: Panel, property: Scale, from: 0.6, to: 1, duration: 0.3, ease: OutBack}
///         - {property: Rotation, from: -2, to: 2, duration: 1, delay: 0.2, loops: -1, loopType: Yoyo}
///
/// `target` defaults to the own object. Properties: Scale (uniform), Rotation, X and Y (local, or anchored
/// for an interface rectangle) and Alpha (of the object's `Fadeable`).
class TweenAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts every track on its `from` value at once, and plays.
    void Restart();
    void Pause();
    bool IsPlaying() const;
};

}  // namespace Engine
