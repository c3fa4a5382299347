/*
 * Keeps the screen awake, sets a target of 60 frames per second, and logs the values as read back
 * from the screen.
 */
#include "general/project_setup.h"

#include "engine/core/log.h"
#include "engine/host/screen.h"

namespace Dumbwaiter::ProjectSetup {

void Setup() {
    constexpr int kFramesPerSecond = 60;

    Engine::Screen& screen = Engine::Screen::Get();
    screen.SetSleepTimeout(Engine::Screen::kNeverSleep);
    // Vertical sync is turned off so that the display's refresh does not set the pace instead of
    // the target below.
    screen.SetVSyncCount(0);
    screen.SetTargetFrameRate(kFramesPerSecond);

    Engine::Log::Info(
        "<color=cyan><b>Project Setup:</b></color>\n"
        "<color=yellow>Sleep Timeout</color> = <b>{}</b> applied!\n"
        "<color=yellow>VSyncCount</color> = <b>{}</b> applied!\n"
        "<color=yellow>TargetFrameRate</color> = <b>{}</b> applied!",
        screen.SleepTimeout(), screen.VSyncCount(), screen.TargetFrameRate());
}

}  // namespace Dumbwaiter::ProjectSetup
