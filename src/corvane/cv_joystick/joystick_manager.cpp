/*
 * Translates the frame's first touch into calls on the joystick: one that just began shows it,
 * each later frame moves it, and a frame without touches hides it. It waits until the joystick is
 * initialized, since the radius is unset before that.
 */
#include "corvane/cv_joystick/joystick_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"

namespace Corvane {

void JoystickManager::Describe(Fields& fields) {
    fields.Required("Joystick", Joystick);
    fields.Optional("IsDynamicJoystick", IsDynamicJoystick);
}

void JoystickManager::OnCreate() {
    Singleton::OnCreate();
    mainCamera = Engine::Camera::Main();
}

void JoystickManager::OnFrame() {
    if (!Joystick || !Joystick->IsInitialized()) return;
    const auto& touches = Engine::Input::Get().Touches();
    if (touches.empty()) {
        if (Joystick->IsTouched()) Joystick->Hide();
        return;
    }

    // A camera later in the scene was not yet enabled when this was created.
    if (!mainCamera) mainCamera = Engine::Camera::Main();
    const Engine::Touch& touch = touches.front();
    const Vec2 position = mainCamera->ScreenToWorld(touch.position);
    if (touch.phase == Engine::Touch::Phase::Began) {
        // Leaving before `Show` keeps the stick hidden, so `MoveStick` ignores the later frames of
        // this touch.
        if (Engine::PointerDispatcher::IsOverInterface(touch.fingerId))
            return Engine::Log::Warning("Joystick over UI");
        // A stick that is already held is not placed anew; the touch only moves its head.
        if (!Joystick->IsTouched()) Joystick->Show(position);
    }
    Joystick->MoveStick(position);
}

}  // namespace Corvane
