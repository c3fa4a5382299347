#pragma once

#include "corvane/cv_joystick/joystick.h"
#include "corvane/essentials/base/singleton.h"
#include "engine/render/camera.h"

namespace Corvane {

/// Drives a joystick with the first touch of each frame, unless that touch began over the interface.
class JoystickManager final : public Singleton<JoystickManager> {
public:
    void Describe(Fields& fields) override;

    Handle<Corvane::Joystick> Joystick;
    /// The whole stick follows a finger that leaves its rim.
    bool IsDynamicJoystick = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<Engine::Camera> mainCamera;
};

}  // namespace Corvane
