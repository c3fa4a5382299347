#pragma once

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Engine {

/// The part of the window that the game draws in: all of it, unless its shape lies outside 9:21 to 3:4.
/// Screen positions are pixels from that part's bottom left corner.
class Screen : public Service<Screen> {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    explicit Screen(Host& host);

    /// The part of a window of that size that the game draws in, centred in it.
    static Vec2i Letterbox(Vec2i window);

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    /// What notches and system bars leave free.
    Rect SafeArea() const { return safeArea; }
    Orientation GetOrientation() const { return display.orientation; }
    bool IsMobile() const { return display.isMobile; }

    Vec2i WindowSize() const { return display.size; }
    /// Where the screen begins within the window.
    Vec2i Origin() const { return origin; }

    int SleepTimeout() const { return sleepTimeout; }
    void SetSleepTimeout(int timeout);
    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int count);
    /// 0 for no cap.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// Measures the window; called by `App` as a frame begins.
    void Refresh();

private:
    Host& host;
    Display display;
    Vec2i origin{};
    Vec2i size{};
    Rect safeArea;
    int sleepTimeout = kSystemSleepTimeout;
    int vSyncCount = 1;
    int targetFrameRate = 0;
};

}  // namespace Engine
