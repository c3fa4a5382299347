/*
 * Folds one frame's host events into state that can be polled: touches, the mouse and the pressed
 * keys. Update drops what lasted for one frame and ages the touches, replays the finger input held
 * back from the frame before, and only then reads new events, so that each finger's input stays in
 * order.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/algorithm.h"
#include "engine/host/screen.h"

namespace Engine {
namespace {

using Action = PointerInput::Action;

bool IsOver(const Touch& touch) {
    return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
}

Vec2 ScreenPosition(const PointerInput& input) {
    return input.position - Vec2(Screen::Get().Origin());
}

}  // namespace

Vec2 Input::PointerPosition() const {
    return dragPosition.value_or(touches.empty() ? mousePosition : touches.front().position);
}

bool Input::WasPressed(Key key) const {
    return std::find(pressedKeys.begin(), pressedKeys.end(), key) != pressedKeys.end();
}

void Input::Update(std::span<const HostEvent> events) {
    mousePressed = false;
    pressedKeys.clear();
    AgeTouches();
    // The list is emptied before the replay because ReadFinger consults it and may append the same
    // input again for yet another frame.
    for (const PointerInput& input : std::exchange(postponed, {})) ReadFinger(input);

    for (const HostEvent& event : events) {
        if (const auto* input = std::get_if<PointerInput>(&event)) {
            input->pointer == kMousePointer ? ReadMouse(*input) : ReadFinger(*input);
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            if (key->isDown) pressedKeys.push_back(key->key);
        } else if (std::holds_alternative<FocusLost>(event)) {
            CancelTouches();
        }
    }
}

void Input::AgeTouches() {
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;
}

void Input::ReadMouse(const PointerInput& input) {
    if (input.action != Action::Cancel) mousePosition = ScreenPosition(input);
    if (input.action == Action::Down) mousePressed = true;
}

void Input::ReadFinger(const PointerInput& input) {
    const auto touch = FindBy(touches, input.pointer, &Touch::fingerId);
    if (touch == touches.end()) {
        if (input.action == Action::Down) {
            touches.push_back({input.pointer, Touch::Phase::Began, ScreenPosition(input)});
        }
        return;
    }

    const bool lifts = input.action == Action::Up || input.action == Action::Cancel;
    const bool justBegan = touch->phase == Touch::Phase::Began;
    const bool isQueued = FindBy(postponed, input.pointer, &PointerInput::pointer) != postponed.end();
    // With Down, Up and Down in one frame, the touch begins now, while Up and the second Down
    // wait. The next frame replays Up, which ends the touch, and puts Down off once more, since
    // the ended touch is still listed. The frame after that erases it and begins a new one.
    if (isQueued || IsOver(*touch) || (lifts && justBegan)) {
        postponed.push_back(input);
    } else if (input.action == Action::Cancel) {
        touch->phase = Touch::Phase::Canceled;
    } else {
        const Vec2 position = ScreenPosition(input);
        if (!justBegan && position != touch->position) touch->phase = Touch::Phase::Moved;
        // Overrides Moved, so a finger that shifts as it lifts reads as Ended, at its last
        // position.
        if (lifts) touch->phase = Touch::Phase::Ended;
        touch->position = position;
    }
}

void Input::CancelTouches() {
    // A Cancel never adds or removes a touch, so the loop may run over the list itself.
    for (const Touch& touch : touches) ReadFinger({Action::Cancel, touch.fingerId});
}

}  // namespace Engine
