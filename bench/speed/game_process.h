#pragma once

#include <filesystem>

#include <sys/types.h>

#include "engine/core/math.h"

namespace Bench {

/// The shipped program, running in a window on the present X display with sound going nowhere.
class GameProcess {
public:
    /// `dataHome` stands in for the user's data folder.
    explicit GameProcess(const std::filesystem::path& dataHome);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    /// Until that many more have been shown; throws when the program ends instead.
    void WaitForFrames(int count) const;
    /// In window pixels from the top left.
    void Click(Engine::Vec2i position) const;
    /// Its largest resident size so far.
    double PeakMebibytes() const;

private:
    pid_t id = 0;
    int frames = -1;
};

}  // namespace Bench
