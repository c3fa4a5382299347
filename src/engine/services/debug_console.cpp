#include "engine/services/debug_console.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/services/debug_panel.h"

namespace Engine {
namespace {

constexpr int kTapFingers = 3;
/// The fingers of a tap come down within this many seconds.
constexpr double kTapSpread = 0.3;

}  // namespace

DebugConsole::DebugConsole(bool opensOnTap) : opensOnTap(opensOnTap) {}

DebugConsole::~DebugConsole() = default;

void DebugConsole::Add(DebugOption option) {
    auto place = options.end();
    const auto last = std::find_if(options.rbegin(), options.rend(), [&](const DebugOption& other) {
        return other.category == option.category;
    });
    if (last != options.rend() || option.category.empty()) place = last.base();
    options.insert(place, std::move(option));
}

std::vector<HostEvent> DebugConsole::Update(const std::vector<HostEvent>& events) {
    std::vector<HostEvent> forGame;
    for (const HostEvent& event : events) Route(event, forGame);
    if (panel && !panel->Update(options)) panel.reset();
    return forGame;
}

void DebugConsole::Route(const HostEvent& event, std::vector<HostEvent>& forGame) {
    const auto* key = std::get_if<KeyInput>(&event);
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        RoutePointer(*pointer, forGame);
    } else if (key && key->key == Key::F1) {
        if (key->isDown) panel ? panel.reset() : Open(forGame);
    } else {
        if (std::holds_alternative<FocusLost>(event)) held.clear();
        if (panel) panel->Queue(event);
        // A key that went down before the console opened must still come up.
        const bool isTyping = key ? key->isDown : std::holds_alternative<CharacterInput>(event);
        if (!panel || !isTyping) forGame.push_back(event);
    }
}

void DebugConsole::RoutePointer(const PointerInput& input, std::vector<HostEvent>& forGame) {
    using enum PointerInput::Action;
    if (input.action == Down) held[input.pointer] = {input.position, Time::Unscaled(), IsOpen()};
    const auto pointer = held.find(input.pointer);
    const bool isHeld = pointer != held.end();

    if (panel) {
        panel->Queue(input);
    } else if (!isHeld || !pointer->second.isTaken) {
        forGame.emplace_back(input);
    }

    if (isHeld) pointer->second.position = input.position;
    if (input.action == Up || input.action == Cancel) held.erase(input.pointer);
    if (input.action == Down && !panel && opensOnTap && IsThreeFingerTap()) Open(forGame);
}

bool DebugConsole::IsThreeFingerTap() const {
    return kTapFingers == std::count_if(held.begin(), held.end(), [](const auto& entry) {
               return entry.first != kMousePointer && Time::Unscaled() - entry.second.downTime <= kTapSpread;
           });
}

void DebugConsole::Open(std::vector<HostEvent>& forGame) {
    panel = std::make_unique<DebugPanel>();
    for (auto& [id, pointer] : held) {
        if (std::exchange(pointer.isTaken, true)) continue;
        forGame.emplace_back(PointerInput{PointerInput::Action::Cancel, id, pointer.position});
    }
}

}  // namespace Engine
