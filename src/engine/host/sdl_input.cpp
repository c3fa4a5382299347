#include "engine/host/sdl_input.h"

#include <utility>

namespace Engine {
namespace {

using Action = PointerInput::Action;

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_F1: return Key::F1;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

/// A touchpad reports fingers too, but it drives the mouse.
bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

std::vector<HostEvent> SdlInput::Poll(Vec2 newWindowSize, Vec2 newPixelSize) {
    windowSize = glm::max(newWindowSize, 1.0F);
    pixelSize = newPixelSize;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    return std::exchange(events, {});
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
        case SDL_MOUSEMOTION: AddMouse(Action::Move, {event.motion.x, event.motion.y}); break;
        case SDL_FINGERDOWN: OnFinger(Action::Down, event.tfinger); break;
        case SDL_FINGERMOTION: OnFinger(Action::Move, event.tfinger); break;
        case SDL_FINGERUP: OnFinger(Action::Up, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_TEXTINPUT: OnText(event.text.text); break;
        case SDL_QUIT: events.emplace_back(QuitRequest{}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            fingers.Clear();
            events.emplace_back(FocusLost{});
            break;
        default: break;
    }
}

void SdlInput::OnMouseButton(const SDL_MouseButtonEvent& button) {
    const bool isDown = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_LEFT) AddMouse(isDown ? Action::Down : Action::Up, {button.x, button.y});
    if (button.button == SDL_BUTTON_RIGHT) events.emplace_back(KeyInput{Key::RightMouseButton, isDown});
}

void SdlInput::OnFinger(Action action, const SDL_TouchFingerEvent& touch) {
    const bool isComingDown = action == Action::Down && !IsTouchpad(touch.touchId);
    const std::optional<int> pointer = fingers.Find({touch.touchId, touch.fingerId}, isComingDown);
    if (!pointer) return;
    AddPointer(action, *pointer, {touch.x, touch.y});
    if (action == Action::Up) fingers.Release(*pointer);
}

void SdlInput::OnKey(const SDL_KeyboardEvent& key) {
    const std::optional<Key> known = KeyFor(key.keysym.sym);
    if (known && !key.repeat) events.emplace_back(KeyInput{*known, key.state == SDL_PRESSED});
}

void SdlInput::OnText(std::string_view text) {
    for (const char character : text) {
        if (character >= ' ' && character <= '~') events.emplace_back(CharacterInput{character});
    }
}

void SdlInput::AddMouse(Action action, Vec2 windowPosition) {
    AddPointer(action, kMousePointer, windowPosition / windowSize);
}

void SdlInput::AddPointer(Action action, int pointer, Vec2 fraction) {
    events.emplace_back(PointerInput{action, pointer, Vec2(fraction.x, 1 - fraction.y) * pixelSize});
}

}  // namespace Engine
