// The web build's floor: the desktop floor's sprites, size and rate, drawn through the browser's own API with
// nothing between, in a page that a service worker keeps for offline play as the game's does. Given a number
// of frames in its address (index.html?600), it draws that many back to back instead, each finished, and logs
// "floor frame: mean M ms, median N ms" (or "floor frame failed: why").

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <emscripten/html5.h>

#include "floor/sprites.h"
#include "web/page_frames.h"

namespace {

EM_BOOL DrawFrame(double milliseconds, void* sprites) {
    static_cast<Floor::Sprites*>(sprites)->Draw(static_cast<float>(milliseconds / 1000));
    return EM_TRUE;
}

void TimeFrames(int count, Floor::Sprites& sprites) {
    float seconds = 0;
    const Bench::FrameTimes times = Bench::TimeFrames(count, [&] { sprites.Draw(seconds += 1.0F / 60); });
    std::printf("floor frame: mean %.3f ms, median %.3f ms\n", times.mean, times.median);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        Bench::MakeCanvasContextCurrent(Floor::kWidth, Floor::kHeight);
    } catch (const std::exception& error) {
        std::printf("floor frame failed: %s\n", error.what());
        return 1;
    }
    // The page keeps drawing after main returns.
    static Floor::Sprites sprites;
    if (argumentCount > 1) {
        TimeFrames(std::atoi(arguments[1]), sprites);
    } else {
        emscripten_request_animation_frame_loop(DrawFrame, &sprites);
    }
}
