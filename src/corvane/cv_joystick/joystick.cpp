/*
 * Turns a finger position into a deflection: the head's distance from the centre, divided by a
 * radius in world units. `OnFirstFrame` sets that radius and hides the stick; afterwards `Show`,
 * `MoveStick` and `Hide` carry one touch from start to end and raise the events. The lock and the
 * object's active state together decide whether a move counts.
 */
#include "corvane/cv_joystick/joystick.h"

#include <algorithm>

#include "corvane/cv_joystick/joystick_manager.h"
#include "corvane/screen_management/screen_manager.h"

namespace Corvane {

void Joystick::Describe(Fields& fields) {
    fields.Optional("referenceScreen", referenceScreen);
    fields.Required("referenceRadius", referenceRadius);
    fields.Optional("deadZone", deadZone);
    fields.Required("valueCurve", valueCurve);
    fields.Required("head", head);
    fields.Required("center", center);
    fields.Optional("multiplier", multiplier);
    fields.Check("referenceScreen", "must be above 0",
                 [this] { return referenceScreen.x > 0 && referenceScreen.y > 0; });
}

Vec2 Joystick::Value() const {
    // The radius is 0 until `CalculateRadius` has run, so this also prevents a division by zero.
    if (!Object().IsActive() || _radius <= 0) return {};
    return Vec2(head->Position() - center->Position()) / _radius;
}

Vec2 Joystick::CurvedValue() const {
    const Vec2 value = Value();
    // The curve scales the deflection and does not replace it: at length 0.5, a curve value of 0.5
    // and a multiplier of 2 give 2 * 0.5 * 0.5 = 0.5.
    return multiplier * value * valueCurve.Evaluate(glm::length(value));
}

bool Joystick::IsDeadZone() const {
    return glm::length(Value()) <= deadZone;
}

void Joystick::CalculateRadius(float width, float height) {
    const auto referenceSide = static_cast<float>(std::min(referenceScreen.x, referenceScreen.y));
    // A `referenceRadius` of 216 on the 1080 by 1920 reference, in a view of 10 by 18 units, gives
    // 216 * 10 / 1080 = 2 units.
    _radius = referenceRadius * std::min(width, height) / referenceSide;
    center->SetLocalScale(_radius * deadZone * 2);
}

void Joystick::Show(Vec2 position) {
    isTouched = true;
    if (isLocked) return;
    Object().SetActive(true);
    OnJoystickShow.Raise();
    Object().SetPosition({position, 0});
}

void Joystick::MoveStick(Vec2 position) {
    if (!TakesInput()) return;
    head->SetPosition({position, 0});
    KeepHeadOnRim(position);
    OnJoystickMove.Raise(IsDeadZone(), CurvedValue());
}

void Joystick::Hide() {
    isTouched = false;
    if (!TakesInput()) return;
    // Raised while the object is still active, because `Value` returns zero once it is not and the
    // release deflection would be lost.
    OnJoystickHide.Raise(IsDeadZone(), CurvedValue());
    Object().SetActive(false);
}

void Joystick::Lock() {
    isLocked = true;
    // Before the first frame the object is left alone, as `OnFirstFrame` hides it anyway.
    if (isInitialized) Object().SetActive(false);
}

void Joystick::Unlock() {
    isLocked = false;
    if (isTouched) Object().SetActive(true);
}

void Joystick::OnFirstFrame() {
    CalculateRadius(ScreenManager::WorldWidth(), ScreenManager::WorldHeight());
    ScreenManager::Require().OnScreenWorldSizeChange.Subscribe(
        *this, [this](float width, float height) { CalculateRadius(width, height); });
    Object().SetActive(false);
    isInitialized = true;
}

void Joystick::KeepHeadOnRim(Vec2 position) {
    const Vec2 reach = position - Vec2(Object().Position());
    // With a radius of 0 or more, a finger exactly on the object returns here, so `normalize`
    // never gets a zero vector.
    if (glm::length(reach) <= _radius) return;
    const Vec2 rim = glm::normalize(reach) * _radius;
    const JoystickManager* manager = JoystickManager::Instance();
    if (manager && manager->IsDynamicJoystick) {
        // With radius 2, the stick at x 0 and the finger at x 5, `rim` is 2 and the stick moves to
        // 3, leaving the finger on its rim.
        Object().SetPosition({position - rim, 0});
        // The head is a child, and was carried past the finger.
        head->SetPosition({position, 0});
    } else {
        head->SetLocalPosition({rim, 0});
    }
}

}  // namespace Corvane
