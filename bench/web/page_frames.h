#pragma once

#include <functional>

namespace Bench {

/// Makes a WebGL 2 context on the page's canvas current, with the attributes that the game's page asks for,
/// and gives the canvas `width` by `height` pixels. Throws when the browser has no WebGL 2.
void MakeCanvasContextCurrent(int width, int height);

/// The times of frames drawn back to back, in milliseconds.
struct FrameTimes {
    double mean = 0;
    double median = 0;
};

/// Draws `count` frames with `frame`, timing each until its drawing is done.
FrameTimes TimeFrames(int count, const std::function<void()>& frame);

}  // namespace Bench
