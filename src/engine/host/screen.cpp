#include "engine/host/screen.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kNarrowestAspect = 9.0F / 21;
constexpr float kWidestAspect = 3.0F / 4;

}  // namespace

Vec2i Screen::Letterbox(Vec2i window) {
    const Vec2 size = window;
    const Vec2 limit = glm::round(Vec2(size.y * kWidestAspect, size.x / kNarrowestAspect));
    return glm::max(Vec2i(glm::min(size, limit)), 1);
}

Screen::Screen(Host& host) : host(host) {
    Refresh();
}

void Screen::SetSleepTimeout(int timeout) {
    sleepTimeout = timeout;
    host.SetKeepAwake(timeout == kNeverSleep);
}

void Screen::SetVSyncCount(int count) {
    vSyncCount = count;
    host.SetVSyncCount(count);
}

void Screen::Refresh() {
    display = host.GetDisplay();
    size = Letterbox(display.size);
    origin = (display.size - size) / 2;

    const auto onScreen = [&](Vec2 inWindow) {
        return glm::clamp(inWindow - Vec2(origin), Vec2(0), Vec2(size));
    };
    safeArea.min = onScreen(display.safeArea.min);
    safeArea.size = onScreen(display.safeArea.Max()) - safeArea.min;
}

}  // namespace Engine
