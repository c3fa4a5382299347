#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "data/prelude.h"

namespace Dumbwaiter {

/// One tap that a tutorial asks for.
struct TapPrompt {
    /// Turns the hand over, for buttons at the bottom of the screen.
    static constexpr float kFromAbove = 150;

    Handle<CVButton> button;
    /// Of the fingertip from the button's pivot, in interface units.
    Vec2 offset{};
    /// Of the hand, in degrees.
    float rotation = 0;
    /// Optional: a second button that does the same, and so counts as well.
    Handle<CVButton> alternative{};
};

/// Unlocks the button for a single tap and points the hand at it until then. Its canvas must be laid out.
Routine AskToTapOnce(TapPrompt prompt);

}  // namespace Dumbwaiter
