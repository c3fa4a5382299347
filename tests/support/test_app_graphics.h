#pragma once

#include "engine/host/sdl_host.h"
#include "engine/render/bitmap.h"
#include "support/test_app.h"

namespace Testing {

/// A window that nobody sees, for a `TestApp` to really draw in. Declare it before the app.
class OffscreenWindow {
public:
    explicit OffscreenWindow(Engine::Vec2i size = {540, 960});
    ~OffscreenWindow();

    /// Call it before the app launches.
    void Attach(TestApp& app) const;

    /// What the last frame drew.
    Engine::Bitmap Capture() const;
    /// The colour as 0xRRGGBB at a world position, as the main camera sees it.
    int ColorAt(Engine::Vec2 world) const;
    void SavePng(const std::filesystem::path& file) const;

    /// Draws on in a new GL context, in which none of the objects made so far exist, as a browser does after
    /// it took the GPU away. The app's host is told so.
    void LoseContext(TestApp& app);
    void RestoreContext(TestApp& app) const;

private:
    Engine::Vec2i size{};
    std::unique_ptr<Engine::SdlHost> host;
    /// The host owns the first context, and this window those made after it.
    void* firstContext = nullptr;
    std::vector<void*> laterContexts;
};

/// The contents of a PNG file; the pixels' alpha is taken as not premultiplied.
std::string EncodePng(const Engine::Bitmap& bitmap);

}  // namespace Testing
