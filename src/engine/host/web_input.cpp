#include "engine/host/web_input.h"

#include <string_view>
#include <utility>

#include <emscripten/html5.h>

#include "engine/host/web_canvas.h"

namespace Engine {
namespace {

using Action = PointerInput::Action;

constexpr unsigned short kLeftButton = 0;
constexpr unsigned short kRightButton = 2;

std::optional<Key> KeyFor(std::string_view name) {
    if (name == " ") return Key::Space;
    if (name == "F1") return Key::F1;
    if (name == "Backspace") return Key::Backspace;
    if (name == "Delete") return Key::Delete;
    if (name == "Enter") return Key::Enter;
    if (name == "ArrowLeft") return Key::Left;
    if (name == "ArrowRight") return Key::Right;
    return std::nullopt;
}

std::optional<Action> TouchAction(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: return Action::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: return Action::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND: return Action::Up;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL: return Action::Cancel;
        default: return std::nullopt;
    }
}

WebInput& InputOf(void* userData) {
    return *static_cast<WebInput*>(userData);
}

/// The page cancels what else a touch would do, where the browser lets it.
EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
    InputOf(userData).OnTouch(eventType, *event);
    return EM_FALSE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
    return InputOf(userData).OnMouse(eventType, *event) ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
    return InputOf(userData).OnKey(eventType, *event) ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnBlur(int /*eventType*/, const EmscriptenFocusEvent* /*event*/, void* userData) {
    InputOf(userData).OnFocusLost();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    if (event->hidden) InputOf(userData).OnFocusLost();
    return EM_FALSE;
}

/// Null callbacks take the listeners away again.
void Listen(void* input, bool on) {
    const auto touch = on ? &OnTouch : nullptr;
    const auto mouse = on ? &OnMouse : nullptr;
    const auto key = on ? &OnKey : nullptr;
    emscripten_set_touchstart_callback(kCanvas, input, EM_FALSE, touch);
    emscripten_set_touchmove_callback(kCanvas, input, EM_FALSE, touch);
    emscripten_set_touchend_callback(kCanvas, input, EM_FALSE, touch);
    emscripten_set_touchcancel_callback(kCanvas, input, EM_FALSE, touch);
    emscripten_set_mousedown_callback(kCanvas, input, EM_FALSE, mouse);
    // A drag that leaves the window still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, key);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, on ? &OnBlur : nullptr);
    emscripten_set_visibilitychange_callback(input, EM_FALSE, on ? &OnVisibility : nullptr);
}

}  // namespace

WebInput::WebInput() {
    Listen(this, true);
}

WebInput::~WebInput() {
    Listen(this, false);
}

std::vector<HostEvent> WebInput::Poll(Vec2 pageSize, Vec2 pixelSize) {
    const Vec2 page = glm::max(pageSize, 1.0F);
    for (HostEvent& event : events) {
        if (auto* pointer = std::get_if<PointerInput>(&event)) {
            const Vec2 fraction = pointer->position / page;
            pointer->position = Vec2(fraction.x, 1 - fraction.y) * pixelSize;
        }
    }
    return std::exchange(events, {});
}

void WebInput::OnTouch(int eventType, const EmscriptenTouchEvent& event) {
    const std::optional<Action> action = TouchAction(eventType);
    if (!action) return;
    for (int index = 0; index < event.numTouches; ++index) {
        const EmscriptenTouchPoint& touch = event.touches[index];
        if (!touch.isChanged) continue;
        const std::optional<int> pointer = fingers.Find(touch.identifier, *action == Action::Down);
        if (!pointer) continue;
        events.emplace_back(PointerInput{*action, *pointer, Vec2(touch.clientX, touch.clientY)});
        if (*action == Action::Up || *action == Action::Cancel) fingers.Release(*pointer);
    }
}

bool WebInput::OnMouse(int eventType, const EmscriptenMouseEvent& event) {
    const Vec2 position(event.clientX, event.clientY);
    if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        events.emplace_back(PointerInput{Action::Move, kMousePointer, position});
        return true;
    }
    const bool isDown = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (event.button == kLeftButton) {
        events.emplace_back(PointerInput{isDown ? Action::Down : Action::Up, kMousePointer, position});
    } else if (event.button == kRightButton) {
        events.emplace_back(KeyInput{Key::RightMouseButton, isDown});
    }
    return true;
}

bool WebInput::OnKey(int eventType, const EmscriptenKeyboardEvent& event) {
    // The browser's own shortcuts, such as reloading, stay the browser's.
    if (event.ctrlKey || event.altKey || event.metaKey) return true;
    const bool isDown = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    const std::string_view name(event.key);
    const std::optional<Key> known = KeyFor(name);
    if (known && !event.repeat) events.emplace_back(KeyInput{*known, isDown});
    // As on the desktop, a space is a key and a character.
    const bool isCharacter = name.size() == 1 && name[0] >= ' ' && name[0] <= '~';
    if (isCharacter && isDown) events.emplace_back(CharacterInput{name[0]});
    return !known && !isCharacter;
}

void WebInput::OnFocusLost() {
    fingers.Clear();
    events.emplace_back(FocusLost{});
}

}  // namespace Engine
