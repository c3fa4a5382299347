#pragma once

#include "corvane/prelude.h"

namespace Corvane {

/// A floating stick that shows where a finger goes down. Positions are world units. It needs a
/// `ScreenManager`, and hides itself on its first frame.
class Joystick final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The deflection, of length 1 on the rim; zero while the stick is hidden.
    Vec2 Value() const;
    /// The deflection after the response curve and the multiplier.
    Vec2 CurvedValue() const;
    bool IsDeadZone() const;

    /// Sizes the stick for a view of that many world units.
    void CalculateRadius(float width, float height);

    void Show(Vec2 position);
    void MoveStick(Vec2 position);
    void Hide();

    /// A locked stick stays hidden; unlocking under a finger shows it again.
    void Lock();
    void Unlock();

    bool IsLocked() const { return isLocked; }
    /// It follows the finger also while locked.
    bool IsTouched() const { return isTouched; }
    bool IsInitialized() const { return isInitialized; }

    Event<> OnJoystickShow;
    /// Both with `IsDeadZone` and `CurvedValue`.
    Event<bool, Vec2> OnJoystickMove;
    Event<bool, Vec2> OnJoystickHide;

private:
    void OnFirstFrame() override;

    bool TakesInput() const { return !isLocked && Object().IsActive(); }
    void KeepHeadOnRim(Vec2 position);

    Vec2i referenceScreen{1080, 1920};
    /// Pixels of the reference screen.
    float referenceRadius = 0;
    /// A fraction of the radius.
    float deadZone = 0.2F;
    Engine::Curve valueCurve;
    Handle<SceneObject> head;
    /// Scaled to the dead zone's diameter.
    Handle<SceneObject> center;
    float multiplier = 1;

    float _radius = 0;
    bool isLocked = false;
    bool isTouched = false;
    bool isInitialized = false;
};

}  // namespace Corvane
