#pragma once

#include <functional>
#include <optional>

#include "corvane/essentials/base/singleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"

namespace Corvane {

/// The pointing hand of a tutorial. The static operations need one in the scene.
///
/// Await a gesture in a routine of your own, or hand it to `PlayAnimation`. A gesture ends as soon as its
/// condition, when given, is false, or one of its targets is destroyed.
class CVHand final : public Singleton<CVHand> {
public:
    using Condition = std::function<bool()>;
    using Target = Handle<SceneObject>;
    /// The height of an arc along the way, both from 0 to 1; a sine when absent.
    using ArcCurve = std::optional<Engine::Curve>;

    void Describe(Fields& fields) override;

    static void Show();
    static void Hide();
    static void SetPosition(Vec3 position);
    static void SetRotation(float angle);
    static void SetScale(float scale);
    /// Zeroes the local position and rotation.
    static void Reset();

    /// Shows the hand and runs `routine` in place of the one played before.
    static Engine::RoutineHandle PlayAnimation(Routine routine);
    /// Also hides the hand.
    static void StopAnimation();

    /// A press and release where the hand is.
    static Routine Tap(float duration = 0.5F, Condition condition = {});
    static Routine TapUnscaled(float duration = 0.5F, Condition condition = {});
    /// The first and the second half of a tap.
    static Routine TapHold(float duration = 0.5F, Condition condition = {});
    static Routine TapRelease(float duration = 0.5F, Condition condition = {});

    /// Follows the target until it is reached. A speed of 1 is 10 world units a real second.
    static Routine Move(Target target, float speed, Condition condition = {});
    static Routine Move(Target target, Vec3 offset, float speed, Condition condition = {});
    /// Between two offsets from the target. Here a speed of 1 is 1 world unit a real second.
    static Routine MoveArc(Target target, Vec3 from, Vec3 to, float speed, Condition condition,
                           float arcHeight = 0.5F, ArcCurve arcCurve = {});

    // These show the hand first and hide it when they end.

    /// Taps at the button until the player clicks it.
    static Routine AskToTap(Handle<Engine::Button> button, Vec3 offset, float duration = 1,
                            bool unscaled = false);
    /// Demonstrates a drag.
    static Routine TapMoveAndRelease(Target start, Target end, float speed, Condition condition,
                                     float tapDuration = 0.5F);
    static Routine TapMoveAndReleaseLoop(Target start, Target end, float speed, const Condition& condition,
                                         float tapDuration = 0.5F);
    /// To and fro between two offsets from the target.
    static Routine MoveLoop(Target target, Vec3 from, Vec3 to, float speed, const Condition& condition);
    static Routine MoveArcLoop(Target target, Vec3 from, Vec3 to, float speed, const Condition& condition,
                               float arcHeight = 0.5F, const ArcCurve& arcCurve = {});

    /// Follows the mouse for a frame: the left button taps, the right one shows or hides the hand.
    void ManualControl();

    /// The last value given to `SetScale`.
    float Scale = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Plays the tap curve from `from` to `to`, on the clock that `frameTime` reads.
    static Routine Press(float from, float to, float duration, float (*frameTime)(), Condition condition);
    static Routine FullTap(float duration, float (*frameTime)(), Condition condition);
    static void SetPressing(bool pressing);

    /// On a child: showing and hiding switches its object.
    Handle<Engine::SpriteRenderer> spriteRenderer;
    /// The hand's scale at the deepest point of a press.
    float tapScale = 0.9F;
    /// The depth of the press over a tap, both from 0 to 1.
    Engine::Curve tapCurve;
    const Engine::Sprite* defaultSprite = nullptr;
    const Engine::Sprite* tapSprite = nullptr;
    bool manualControl = false;
    Engine::RoutineHandle animation;
};

}  // namespace Corvane
