#pragma once

#include <filesystem>

#include <sys/types.h>

#include "engine/core/math.h"

namespace Bench {

/// The programs that the benchmarks launch.
enum class Program {
    /// The shipped game, with sound going nowhere.
    Game,
    /// The bare window that draws 500 sprites a frame, which the game is measured against.
    Floor,
};

/// A program running in a window on the present X display.
class GameProcess {
public:
    /// `dataHome` stands in for the user's data folder.
    GameProcess(Program program, const std::filesystem::path& dataHome);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    /// Until that many more have been shown; throws when the program ends instead.
    void WaitForFrames(int count);
    /// In window pixels from the top left.
    void Click(Engine::Vec2i position) const;
    /// Its largest resident size so far.
    double PeakMebibytes() const;
    /// The longest time between two frames shown so far, in milliseconds; it reads 255 for any longer.
    int LongestFrameMilliseconds() const { return longestFrame; }

private:
    pid_t id = 0;
    int frames = -1;
    int longestFrame = 0;
};

}  // namespace Bench
