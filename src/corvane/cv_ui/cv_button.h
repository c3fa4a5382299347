#pragma once

#include <optional>

#include "corvane/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Corvane {

/// A button with a lock on top of the state that its screen asks for. A locked button is not interactable;
/// unlocking restores what was last asked for. `IsInteractable` answers the outcome of both.
class CVButton : public Engine::Button {
public:
    void Describe(Fields& fields) override;

    /// Asks for a state. It hides the base's, which knows nothing of the lock.
    void SetInteractable(bool value);

    /// Holds until the next `Lock` or `LockAll`, also when called before the button's first frame.
    void Lock(bool isLocked);
    /// Overwrites every button's lock, also of those that start later or in another scene.
    static void LockAll(bool isLocked);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    /// Not its label, whose colour it sets itself.
    bool Tints(const Engine::Graphic& graphic) const override;

    /// Writing it directly shows only at the next `SetInteractable`.
    bool IsLocked = false;

protected:
    void OnFirstFrame() override;

private:
    void CatchUpWithLockAll();
    void ShowState();

    /// Optional: takes the state's colour, when there is a transition.
    Handle<Engine::Label> buttonText;
    /// Optional: fades to `disabledAlpha`, when there is no transition.
    Handle<Engine::CanvasGroup> canvasGroup;
    float disabledAlpha = 0.5F;

    /// Empty while the authored state still stands untouched in the base.
    std::optional<bool> _interactable;
    /// How many `LockAll` calls had been made at the last `Lock`.
    std::optional<int> lockedAfter;
    bool hasStarted = false;
};

}  // namespace Corvane
