#pragma once

#include <vector>

#include "engine/host/finger_slots.h"
#include "engine/host/host.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace Engine {

/// Turns the page's touch, mouse, keyboard and focus events into the host's. The canvas covers the page
/// from its top left corner, so positions on the page are positions on the canvas.
class WebInput {
public:
    /// Listens to the page until destroyed.
    WebInput();
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// The events since the last call. `pageSize` is in CSS pixels, `pixelSize` in the canvas's.
    std::vector<HostEvent> Poll(Vec2 pageSize, Vec2 pixelSize);

    /// What else a touch would do, the page cancels.
    void OnTouch(int eventType, const EmscriptenTouchEvent& event);
    /// Each answers whether the browser should leave the event alone.
    bool OnMouse(int eventType, const EmscriptenMouseEvent& event);
    bool OnKey(int eventType, const EmscriptenKeyboardEvent& event);
    void OnFocusLost();

private:
    FingerSlots<long> fingers;
    /// Pointer positions are in CSS pixels from the page's top left corner until the poll scales them.
    std::vector<HostEvent> events;
};

}  // namespace Engine
