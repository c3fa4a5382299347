#include <cmath>

#include "corvane/cv_hand/cv_hand.h"
#include "engine/core/time.h"

// The routines here name their closures before they await: GCC 12 miscopies the captures of one that is
// written inside a co_await expression.

namespace Corvane {
namespace {

namespace Time = Engine::Time;
using Condition = CVHand::Condition;
using Target = CVHand::Target;

/// Where on the tap curve the press turns into the release.
constexpr float kMidTap = 0.5F;
constexpr float kUnitsPerSecondAtSpeedOne = 10;
constexpr float kArrivalDistance = 1e-5F;

bool Holds(const Condition& condition) {
    return !condition || condition();
}

/// Shows the hand and plays cycle after cycle, but never begins two in one frame.
Routine Repeat(std::function<Routine()> cycle, Condition condition) {
    CVHand::Show();
    while (condition()) {
        const auto startFrame = Time::FrameCount();
        co_await cycle();
        if (Time::FrameCount() == startFrame) co_await NextFrame{};
    }
    CVHand::Hide();
}

Routine ThereAndBack(std::function<Routine(Vec3 from, Vec3 to)> move, Vec3 from, Vec3 to) {
    co_await move(from, to);
    co_await move(to, from);
}

Routine Shuttle(Target target, Vec3 from, Vec3 to, std::function<Routine(Vec3 from, Vec3 to)> move,
                Condition condition) {
    if (target) CVHand::SetPosition(target->Position() + from);
    const Routine cycles =
        Repeat([&] { return ThereAndBack(move, from, to); }, [&] { return target && Holds(condition); });
    co_await cycles;
}

Routine Drag(Target start, Target end, float speed, Condition condition, float tapDuration) {
    if (!start) co_return;
    CVHand::SetPosition(start->Position());
    co_await CVHand::TapHold(tapDuration, condition);
    co_await CVHand::Move(end, speed, condition);
    co_await CVHand::TapRelease(tapDuration, condition);
}

}  // namespace

Routine CVHand::Press(float from, float to, float duration, float (*frameTime)(), Condition condition) {
    SetPressing(from < kMidTap);
    for (float t = 0; t < duration && Holds(condition); t += frameTime()) {
        const CVHand& hand = Require();
        const float x = Engine::Lerp(from, to, t / duration);
        SetScale(Engine::Lerp(1.0F, hand.tapScale, Engine::Clamp01(hand.tapCurve.Evaluate(x))));
        if (x > kMidTap) SetPressing(false);
        co_await NextFrame{};
    }
}

Routine CVHand::FullTap(float duration, float (*frameTime)(), Condition condition) {
    co_await Press(0, 1, duration, frameTime, condition);
    SetPressing(false);
}

Routine CVHand::Tap(float duration, Condition condition) {
    return FullTap(duration, Time::Delta, std::move(condition));
}

Routine CVHand::TapUnscaled(float duration, Condition condition) {
    return FullTap(duration, Time::UnscaledDelta, std::move(condition));
}

Routine CVHand::TapHold(float duration, Condition condition) {
    return Press(0, kMidTap, duration, Time::Delta, std::move(condition));
}

Routine CVHand::TapRelease(float duration, Condition condition) {
    return Press(kMidTap, 1, duration, Time::Delta, std::move(condition));
}

Routine CVHand::Move(Target target, float speed, Condition condition) {
    return Move(target, Vec3(0), speed, std::move(condition));
}

Routine CVHand::Move(Target target, Vec3 offset, float speed, Condition condition) {
    while (target) {
        const Vec3 position = Require().Object().Position();
        const Vec3 goal = target->Position() + offset;
        if (glm::distance(position, goal) < kArrivalDistance || !Holds(condition)) co_return;
        const float reach = Time::UnscaledDelta() * speed * kUnitsPerSecondAtSpeedOne;
        SetPosition(Engine::MoveTowards(position, goal, reach));
        co_await NextFrame{};
    }
}

Routine CVHand::MoveArc(Target target, Vec3 from, Vec3 to, float speed, Condition condition, float arcHeight,
                        ArcCurve arcCurve) {
    if (!target) co_return;
    const Vec3 start = target->Position() + from;
    const Vec3 end = target->Position() + to;
    const float duration = glm::distance(start, end) / speed;
    for (float t = 0; t < duration && target && Holds(condition); t += Time::UnscaledDelta()) {
        const float progress = t / duration;
        const float lift = arcCurve ? arcCurve->Evaluate(progress) : std::sin(Engine::kPi * progress);
        SetPosition(Engine::Lerp(start, end, progress) + Vec3(0, arcHeight * lift, 0));
        co_await NextFrame{};
    }
    SetPosition(end);
}

Routine CVHand::AskToTap(Handle<Engine::Button> button, Vec3 offset, float duration, bool unscaled) {
    bool tapped = false;
    const Engine::Lifetime asking;
    button->onClick.Subscribe(asking, [&tapped] { tapped = true; });

    const Condition followButton = [&] {
        if (!button) return false;
        SetPosition(button->Object().Position() + offset);
        return !tapped && button->Object().IsActive();
    };
    followButton();
    const Routine taps =
        Repeat([&] { return unscaled ? TapUnscaled(duration, followButton) : Tap(duration, followButton); },
               [&] { return button && !tapped; });
    co_await taps;
}

Routine CVHand::TapMoveAndRelease(Target start, Target end, float speed, Condition condition,
                                  float tapDuration) {
    Show();
    const Condition goesOn = [&] { return start && end && Holds(condition); };
    co_await Drag(start, end, speed, goesOn, tapDuration);
    Hide();
}

Routine CVHand::TapMoveAndReleaseLoop(Target start, Target end, float speed, const Condition& condition,
                                      float tapDuration) {
    const Condition goesOn = [=] { return start && end && Holds(condition); };
    return Repeat([=] { return Drag(start, end, speed, goesOn, tapDuration); }, goesOn);
}

Routine CVHand::MoveLoop(Target target, Vec3 from, Vec3 to, float speed, const Condition& condition) {
    const auto slide = [=](Vec3, Vec3 goal) { return Move(target, goal, speed, condition); };
    return Shuttle(target, from, to, slide, condition);
}

Routine CVHand::MoveArcLoop(Target target, Vec3 from, Vec3 to, float speed, const Condition& condition,
                            float arcHeight, const ArcCurve& arcCurve) {
    const auto hop = [=](Vec3 a, Vec3 b) {
        return MoveArc(target, a, b, speed, condition, arcHeight, arcCurve);
    };
    return Shuttle(target, from, to, hop, condition);
}

}  // namespace Corvane
