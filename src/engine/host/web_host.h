#pragma once

#include <memory>

#include "engine/host/host.h"
#include "engine/host/web_input.h"

namespace Engine {

/// A page in a browser: its canvas with the WebGL 2 context that the page made, sized to the page at the
/// device's pixel ratio. Only one exists at a time.
class WebHost final : public Host {
public:
    /// Throws `HostError` when the browser has no WebGL 2.
    WebHost();
    ~WebHost() override;

    /// Answers at once: the page calls each frame when the display is ready for it.
    float WaitForFrame(int targetFrameRate) override;
    std::vector<HostEvent> PollEvents() override;
    Display GetDisplay() const override { return display; }
    bool HasGraphics() const override { return true; }
    /// The browser shows the frame when the page's frame call returns.
    void Present() override {}
    /// Lost as soon as a GL call finds it so, before the browser tells of it.
    GraphicsContext GetGraphicsContext() const override;
    /// A page is always in step with the display.
    void SetVSyncCount(int /*count*/) override {}
    void SetKeepAwake(bool keepAwake) override;
    std::unique_ptr<AudioOutput> OpenAudio() override;
    void Pulse(float amplitude, float frequency) override;
    char DecimalSeparator() const override;
    /// Where the page's address asks for debugging, as with `?debug`.
    bool AllowsConsoleTap() const override;
    /// The page's notice line shows there, or at the top of the page without an area.
    void SetNoticeArea(const std::optional<Rect>& window) override;

private:
    /// Sizes the canvas to the page and measures the safe area.
    void Fit();
    /// A phone held sideways squeezes the game's column too narrow to read or to touch: the page asks for
    /// the phone to be turned, and the game stands still meanwhile.
    void AskToTurnUpright();

    int context = 0;
    /// The browser tells of the context's loss and return.
    GraphicsContext graphicsContext;
    WebInput input;
    Display display;
    /// Of its drawing buffer; a fresh canvas has none that fits.
    Vec2i canvasSize{0, 0};
    /// Of the page, in CSS pixels.
    Vec2 pageSize{1, 1};
    double lastFrame = -1;
};

}  // namespace Engine
