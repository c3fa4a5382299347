#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class AudioOutput;

/// The machine lacks something that the game cannot run without; the message is one line.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The window, in pixels from its bottom left corner.
struct Display {
    Vec2i size{540, 960};
    Rect safeArea{{0, 0}, {540, 960}};
    Orientation orientation = Orientation::Portrait;
    bool isMobile = false;
};

/// What the player is told when the game can draw no more: its context stays lost, or the GPU objects cannot
/// be made again after a loss. The web page's loader is built with it too, for a loss before the program
/// runs.
inline constexpr const char* kDrawingStopped = "The game's drawing stopped: reload to go on.";

/// Where the GL context stands. Only a browser's is ever lost: it may take the GPU away, and give a context
/// back later in which none of the objects made before exist.
struct GraphicsContext {
    bool isLost = false;
    /// How often it has been given back since the launch.
    int restorations = 0;
};

/// Fingers have ids from 0 up; the mouse, with its left button, is one more pointer.
inline constexpr int kMousePointer = -1;

struct PointerInput {
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    int pointer = kMousePointer;
    /// Window pixels from the bottom left corner.
    Vec2 position{};
};

enum class Key { Space, F1, RightMouseButton, Backspace, Delete, Enter, Left, Right };

struct KeyInput {
    Key key = Key::Space;
    bool isDown = true;
};

struct CharacterInput {
    char character = 0;
};

struct FocusLost {};
struct QuitRequest {};

using HostEvent = std::variant<PointerInput, KeyInput, CharacterInput, FocusLost, QuitRequest>;

/// Everything that the engine asks of the machine.
class Host {
public:
    virtual ~Host() = default;

    /// Sleeps until the next frame is due (not at all for a rate of 0) and answers the seconds since the
    /// last.
    virtual float WaitForFrame(int targetFrameRate) = 0;
    virtual std::vector<HostEvent> PollEvents() = 0;

    virtual Display GetDisplay() const = 0;
    /// Whether a GL ES 3.0 context is current; without one nothing is drawn.
    virtual bool HasGraphics() const = 0;
    virtual void Present() = 0;
    /// A desktop's context lasts as long as its window.
    virtual GraphicsContext GetGraphicsContext() const { return {}; }
    virtual void SetVSyncCount(int count) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;

    /// Null when the machine cannot play sound.
    virtual std::unique_ptr<AudioOutput> OpenAudio() = 0;
    /// Both from 0 to 1.
    virtual void Pulse(float amplitude, float frequency) = 0;

    /// The point or comma of the device's number format.
    virtual char DecimalSeparator() const = 0;

    /// Whether a three-finger tap may open the testers' console. A page lets it only where its address asks.
    virtual bool AllowsConsoleTap() const { return true; }

    /// Where the machine's own messages may show over the game, in window pixels from the bottom left: free
    /// space in the game's layout, or none. Called after each frame's layout; only a page has such messages.
    virtual void SetNoticeArea(const std::optional<Rect>& /*window*/) {}
};

}  // namespace Engine
