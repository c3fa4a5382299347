#include <ctime>

#include <gmock/gmock.h>

#include "engine/host/frame_clock.h"
#include "engine/host/sdl_input.h"
#include "support/offscreen_host.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class SdlInputTest : public testing::Test {
protected:
    SdlInputTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(SDL_INIT_VIDEO);
    }
    ~SdlInputTest() override { SDL_Quit(); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Finger(Uint32 type, SDL_FingerID id) { Push({.tfinger = {.type = type, .fingerId = id}}); }

    /// On a display with two pixels to the unit.
    std::vector<HostEvent> Poll() { return input.Poll({100, 200}, {200, 400}); }

    std::vector<int> PollPointers() {
        std::vector<int> pointers;
        for (const HostEvent& event : Poll()) {
            if (const auto* pointer = std::get_if<PointerInput>(&event)) pointers.push_back(pointer->pointer);
        }
        return pointers;
    }

    SdlInput input;
};

TEST_F(SdlInputTest, PositionsArePixelsFromTheBottomLeft) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 25, .y = 50}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25F, .y = 0.25F}});

    const std::vector<HostEvent> events = Poll();
    ASSERT_EQ(events.size(), 2U);
    for (const HostEvent& event : events) EXPECT_EQ(std::get<PointerInput>(event).position, Vec2(50, 300));
}

TEST_F(SdlInputTest, AFingerKeepsItsIdUntilItLiftsOrFocusIsLost) {
    Finger(SDL_FINGERDOWN, 900);
    Finger(SDL_FINGERDOWN, 901);
    Finger(SDL_FINGERUP, 900);
    Finger(SDL_FINGERMOTION, 901);
    Finger(SDL_FINGERDOWN, 902);
    EXPECT_THAT(PollPointers(), ElementsAre(0, 1, 0, 1, 0));

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Finger(SDL_FINGERMOTION, 901);
    Finger(SDL_FINGERDOWN, 903);
    EXPECT_THAT(PollPointers(), ElementsAre(0));
}

TEST(SdlHost, OffscreenItHasTheChosenSize) {
    for (const Vec2i& size : {Vec2i(90, 160), Vec2i(1080, 2520)}) {
        EXPECT_EQ(Testing::OffscreenHost(size)->GetDisplay().size, size);
    }
}

TEST(FrameClock, TheCapSleeps) {
    FrameClock clock;
    const std::clock_t processorAtStart = std::clock();
    float seconds = 0;
    for (int frame = 0; frame <= 10; ++frame) seconds += clock.WaitForFrame(50);

    EXPECT_GT(seconds, 0.15F);
    EXPECT_LT(std::clock() - processorAtStart, CLOCKS_PER_SEC / 20);
}

}  // namespace
}  // namespace Engine
