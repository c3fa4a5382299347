#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/host/finger_slots.h"
#include "engine/host/host.h"

namespace Engine {

/// Turns SDL's events into the host's.
class SdlInput {
public:
    /// `windowSize` is in the units of SDL's mouse positions, which a dense display makes larger than pixels.
    std::vector<HostEvent> Poll(Vec2 windowSize, Vec2 pixelSize);

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID id;

        bool operator==(const Finger&) const = default;
    };

    void Translate(const SDL_Event& event);
    void OnMouseButton(const SDL_MouseButtonEvent& button);
    void OnFinger(PointerInput::Action action, const SDL_TouchFingerEvent& touch);
    void OnKey(const SDL_KeyboardEvent& key);
    void OnText(std::string_view text);
    void AddMouse(PointerInput::Action action, Vec2 windowPosition);
    /// `fraction` runs from 0 to 1, from the top left corner.
    void AddPointer(PointerInput::Action action, int pointer, Vec2 fraction);

    FingerSlots<Finger> fingers;
    std::vector<HostEvent> events;
    Vec2 windowSize{1, 1};
    Vec2 pixelSize{1, 1};
};

}  // namespace Engine
