#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/interface_parts.h"

namespace Engine {
namespace {

/// The share of a pull beyond the end that the content follows at first.
constexpr float kRubberBandGive = 0.55F;
/// Per second: how fast the content returns from beyond its end.
constexpr float kSpringRate = 14;
/// Per second: how fast the velocity takes on that of the finger.
constexpr float kVelocityTracking = 30;
/// A finger that has rested this many seconds throws nothing.
constexpr float kRestSeconds = 0.08F;

// Interface units, and those a second.
constexpr float kOvershootTolerance = 2;
constexpr float kRestSpeed = 8;
constexpr float kGrabSpeed = 150;
constexpr float kMaxSpeed = 9000;

/// How far a pull beyond the end moves the content: ever less, and never by a whole view.
Vec2 Stretched(Vec2 pull, Vec2 view) {
    const Vec2 given = pull * kRubberBandGive;
    return given * view / (view + glm::abs(given));
}

/// The inverse of `Stretched`.
Vec2 PullFor(Vec2 stretch, Vec2 view) {
    return stretch * view / glm::max(view - glm::abs(stretch), 1.0F) / kRubberBandGive;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("decelerationRate", decelerationRate);
    fields.Check("decelerationRate", "must be from 0 to below 1",
                 [this] { return decelerationRate >= 0 && decelerationRate < 1; });
    CheckHasRectangle(fields, *this);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 position = content->anchoredPosition;
    const Vec2 overshoot = Overshoot(position);
    const Vec2 unstretched = position - overshoot + PullFor(overshoot, Rectangle().Size());
    grip = Grip{unstretched - ToViewSpace(event.pressPosition), position};
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip) return;
    const Vec2 wanted = ToViewSpace(event.position) + grip->offset;
    const Vec2 pull = Overshoot(wanted);
    const Vec2 position = wanted - pull + Stretched(pull, Rectangle().Size());
    for (int axis : {0, 1}) {
        if (Scrolls(axis)) content->anchoredPosition[axis] = position[axis];
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (grip && grip->sampledPosition != content->anchoredPosition) SampleVelocity(Time::UnscaledDelta());
    if (event.canceled) velocity = {};
    grip.reset();
}

bool ScrollView::GrabsAtOnce() const {
    return glm::length(velocity) > kGrabSpeed;
}

RectTransform& ScrollView::Rectangle() const {
    return RequireRectangle(Object());
}

void ScrollView::OnAnimate() {
    const float seconds = Time::UnscaledDelta();
    if (grip) {
        SampleVelocity(seconds);
        return;
    }
    const Vec2 overshoot = Overshoot(content->anchoredPosition);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || (velocity[axis] == 0 && std::abs(overshoot[axis]) <= kOvershootTolerance))
            continue;
        overshoot[axis] == 0 ? Coast(axis, seconds) : SpringBack(axis, overshoot[axis], seconds);
    }
}

void ScrollView::OnDisable() {
    // No pointer event reaches a disabled view, yet a subclass must learn that its drag is over.
    if (grip) OnEndDrag({.canceled = true});
    velocity = {};
}

Vec2 ScrollView::ToViewSpace(Vec2 screen) const {
    const Camera* camera = Camera::Main();
    return camera ? Object().LocalToWorld().Inverse().Point(camera->ScreenToWorld(screen)) : screen;
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = content->ParentRect();
    const Rect body = content->LocalRect();
    const Vec2 travel = glm::max(body.size - view.size, 0.0F);

    // Content that is smaller than the view stays at the view's top left.
    const Vec2 topLeft =
        content->PivotPosition() - content->anchoredPosition + position + Vec2(body.min.x, body.Max().y);
    const Vec2 scrolled = topLeft - Vec2(view.min.x, view.Max().y);
    return scrolled - glm::clamp(scrolled, Vec2(-travel.x, 0), Vec2(0, travel.y));
}

void ScrollView::SampleVelocity(float seconds) {
    if (seconds <= 0) return;
    const Vec2 moved = content->anchoredPosition - grip->sampledPosition;
    grip->sampledPosition = content->anchoredPosition;
    grip->secondsStill = moved == Vec2{} ? grip->secondsStill + seconds : 0;

    const Vec2 measured = glm::clamp(moved / seconds, -kMaxSpeed, kMaxSpeed);
    velocity = Lerp(measured, velocity, std::exp(-kVelocityTracking * seconds));
    if (grip->secondsStill >= kRestSeconds) velocity = {};
}

void ScrollView::Coast(int axis, float seconds) {
    velocity[axis] *= std::pow(decelerationRate, seconds);
    if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    content->anchoredPosition[axis] += velocity[axis] * seconds;
}

// A critically damped spring, solved exactly so that long frames do it no harm.
void ScrollView::SpringBack(int axis, float overshoot, float seconds) {
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (velocity[axis] + kSpringRate * overshoot) * seconds;
    float left = (overshoot + drift) * decay;
    velocity[axis] = (velocity[axis] - kSpringRate * drift) * decay;
    if (std::abs(left) < kOvershootTolerance && std::abs(velocity[axis]) < kRestSpeed) {
        left = 0;
        velocity[axis] = 0;
    }
    content->anchoredPosition[axis] += left - overshoot;
}

}  // namespace Engine
