// The crowded fight of the frame benchmark, played through the browser's own sound output in real time: one
// step to each frame of the page, as long as a frame really took. It draws nothing. It logs "mix page:
// playing" once the fight has warmed up, and the sounds begin once the page has been touched.

#include <cstdio>
#include <memory>

#include <emscripten/emscripten.h>

#include "engine/audio/openal_output.h"
#include "speed/crowded_fight.h"

namespace {

constexpr int kUsualCrowd = 200;
constexpr double kLongestStepSeconds = 0.1;

struct Playing {
    Testing::TestApp* app = nullptr;
    std::unique_ptr<Bench::CrowdedFight> fight;
    double lastFrameMs = 0;
};

Playing& ThePlaying() {
    static Playing playing;
    return playing;
}

void Frame() {
    Playing& playing = ThePlaying();
    const double now = emscripten_get_now();
    const double seconds = (now - playing.lastFrameMs) / 1000;
    playing.lastFrameMs = now;
    playing.app->host.frameTime =
        static_cast<float>(seconds < kLongestStepSeconds ? seconds : kLongestStepSeconds);
    playing.fight->Step();
}

}  // namespace

int main() {
    Playing& playing = ThePlaying();
    playing.fight = std::make_unique<Bench::CrowdedFight>(kUsualCrowd, [&](Testing::TestApp& app) {
        playing.app = &app;
        app.host.openAudio = [] { return Engine::OpenAlOutput::Open(); };
    });
    std::printf("mix page: playing\n");
    playing.lastFrameMs = emscripten_get_now();
    emscripten_set_main_loop(Frame, 0, EM_TRUE);
}
