#include "speed/game_process.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {

GameProcess::GameProcess(Program program, const std::filesystem::path& dataHome) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    frames = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::array<std::string, 5> words{"env", "XDG_DATA_HOME=" + dataHome.string(), "ALSOFT_DRIVERS=null",
                                     "LD_PRELOAD=" FRAME_PROBE,
                                     program == Program::Game ? GAME_PROGRAM : FLOOR_PROGRAM};
    std::array<char*, words.size() + 1> arguments{};
    for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start the program");
}

GameProcess::~GameProcess() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
    close(frames);
}

void GameProcess::WaitForFrames(int count) {
    for (unsigned char mark = 0; count > 0; --count) {
        if (read(frames, &mark, 1) != 1) throw std::runtime_error("the program ended early");
        longestFrame = std::max<int>(longestFrame, mark);
    }
}

void GameProcess::Click(Engine::Vec2i position) const {
    const std::string command =
        fmt::format("xdotool search --onlyvisible --name '^Dumbwaiter$' mousemove --window %1 {} {} click 1",
                    position.x, position.y);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot click in the game's window");
}

double GameProcess::PeakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("cannot read the program's memory use");
}

}  // namespace Bench
