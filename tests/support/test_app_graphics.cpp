#include "support/test_app_graphics.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stb_image_write.h>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "support/offscreen_host.h"

namespace Testing {

using namespace Engine;

namespace {

/// Once the graphics driver is unloaded, what its globals hold would be reported as leaked.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

OffscreenWindow::OffscreenWindow(Vec2i size) : size(size), host(OffscreenHost(size)) {
    KeepLibrariesLoaded();
}

OffscreenWindow::~OffscreenWindow() {
    if (laterContexts.empty()) return;
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), firstContext);
    for (void* context : laterContexts) SDL_GL_DeleteContext(context);
}

void OffscreenWindow::LoseContext(TestApp& app) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (laterContexts.empty()) firstContext = SDL_GL_GetCurrentContext();
    laterContexts.push_back(SDL_GL_CreateContext(window));
    app.host.graphicsContext.isLost = true;
}

void OffscreenWindow::RestoreContext(TestApp& app) const {
    app.host.graphicsContext.isLost = false;
    ++app.host.graphicsContext.restorations;
}

void OffscreenWindow::Attach(TestApp& app) const {
    app.host.hasGraphics = true;
    app.host.Resize(size);
}

Bitmap OffscreenWindow::Capture() const {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Row(y));
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
    return bitmap;
}

int OffscreenWindow::ColorAt(Vec2 world) const {
    const Vec2i position = Vec2i(Camera::Main()->WorldToScreen(world)) + Screen::Get().Origin();
    Pixel pixel;
    glReadPixels(position.x, position.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

void OffscreenWindow::SavePng(const std::filesystem::path& file) const {
    std::ofstream(file, std::ios::binary) << EncodePng(Capture());
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string contents;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &contents, bitmap.size.x, bitmap.size.y, 4, bitmap.pixels.data(), 0);
    return contents;
}

}  // namespace Testing
