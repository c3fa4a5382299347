#include "tutorial/tap_prompt.h"

#include "corvane/cv_hand/cv_hand.h"

namespace Dumbwaiter {
namespace {

void Lock(const TapPrompt& prompt, bool isLocked) {
    prompt.button->Lock(isLocked);
    if (prompt.alternative) prompt.alternative->Lock(isLocked);
}

/// A canvas shrinks on a long screen, where a fixed offset would point past the button.
Vec3 WorldOffset(const TapPrompt& prompt) {
    const SceneObject& canvas = prompt.button->Object().FindInParents<Engine::Canvas>()->Object();
    return Vec3(prompt.offset, 0) * canvas.WorldScale();
}

}  // namespace

Routine AskToTapOnce(TapPrompt prompt) {
    bool isTapped = false;
    // Locks within the click, or a second one in the same frame could undo the first.
    const auto onTap = [&] {
        isTapped = true;
        Lock(prompt, true);
    };
    const Engine::Lifetime asking;
    prompt.button->onClick.Subscribe(asking, onTap);
    if (prompt.alternative) prompt.alternative->onClick.Subscribe(asking, onTap);
    Lock(prompt, false);

    CVHand::SetRotation(prompt.rotation);
    CVHand::PlayAnimation(CVHand::AskToTap(prompt.button.Get(), WorldOffset(prompt)));
    while (!isTapped) co_await NextFrame{};
    CVHand::StopAnimation();
    CVHand::SetRotation(0);
}

}  // namespace Dumbwaiter
