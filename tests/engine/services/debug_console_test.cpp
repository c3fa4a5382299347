#include "engine/services/debug_console.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/test_app_graphics.h"

namespace Engine {
namespace {

using enum PointerInput::Action;

// Window pixels of the controls, for the options below.
constexpr Vec2 kClose{270, 915};
constexpr Vec2 kMinusOne{138, 806};
constexpr Vec2 kField{270, 806};
constexpr Vec2 kPlusHundred{486, 806};
constexpr Vec2 kCheckbox{46, 688};

class Console : public testing::Test {
protected:
    Console() {
        console.Add({"Done", "Tutorial", DebugOption::Flag{[&] { return done; }, [&](bool v) { done = v; }}});
        console.Add({"Coins", "", DebugOption::Integer{[&] { return coins; }, [&](int v) { coins = v; }}});
    }

    /// All within one frame.
    void Send(std::initializer_list<HostEvent> events) {
        for (const HostEvent& event : events) app.host.Inject(event);
        app.Step(4);
    }
    void Tap(Vec2 at, int pointer) { Send({PointerInput{Down, pointer, at}, PointerInput{Up, pointer, at}}); }
    void PressF1() { Send({KeyInput{Key::F1, true}, KeyInput{Key::F1, false}}); }

    Testing::TestApp app;
    DebugConsole& console = DebugConsole::Get();
    int coins = 5;
    bool done = false;
};

TEST_F(Console, EditsOptionsByFingerMouseAndKeyboard) {
    PressF1();
    Tap(kPlusHundred, 0);
    EXPECT_EQ(coins, 105);
    coins = 20;
    Tap(kMinusOne, kMousePointer);
    EXPECT_EQ(coins, 19);

    Tap(kField, kMousePointer);
    Send({CharacterInput{'7'}, CharacterInput{'3'}, CharacterInput{'1'}});
    Send({KeyInput{Key::Backspace, true}, KeyInput{Key::Backspace, false}});
    Send({KeyInput{Key::Enter, true}, KeyInput{Key::Enter, false}});
    EXPECT_EQ(coins, 73);

    Tap(kCheckbox, 1);
    EXPECT_TRUE(done);
    Tap(kClose, 0);
    EXPECT_FALSE(console.IsOpen());
    EXPECT_FALSE(std::filesystem::exists("imgui.ini"));
}

TEST_F(Console, OpensOnAThreeFingerTapAndKeepsItsInputFromTheGame) {
    const auto& touches = Input::Get().Touches();
    Send({PointerInput{Down, 0}});
    app.RunFor(1);
    Send({PointerInput{Down, 1}, PointerInput{Down, 2}});
    EXPECT_FALSE(console.IsOpen()) << "a resting finger is no part of a tap";
    Send({PointerInput{Up, 0}});
    Send({PointerInput{Down, 0}});
    ASSERT_TRUE(console.IsOpen());
    EXPECT_TRUE(touches.empty()) << "the game's fingers are cancelled";
    EXPECT_TRUE(console.Update({PointerInput{Down, 3}, KeyInput{Key::Space}}).empty());

    PressF1();
    EXPECT_TRUE(console.Update({PointerInput{Move, 3}, PointerInput{Up, 3}, PointerInput{Up, 0}}).empty());
    app.RunFor(1);
    Send({PointerInput{Down, 0}});
    EXPECT_EQ(touches.size(), 1U);
}

TEST(ConsoleWithoutTap, OpensOnlyByKeyWhereTheHostForbidsTheTap) {
    Testing::TestApp app(Testing::TestApp::Setup{});
    app.host.allowsConsoleTap = false;
    app.Launch();
    for (int finger = 0; finger < 3; ++finger) app.host.Inject(PointerInput{Down, finger});
    app.Step(2);
    EXPECT_FALSE(DebugConsole::Get().IsOpen());
    EXPECT_EQ(Input::Get().Touches().size(), 3U) << "the fingers stay the game's";

    app.host.Inject(KeyInput{Key::F1});
    app.Step(2);
    EXPECT_TRUE(DebugConsole::Get().IsOpen());
}

TEST(ConsoleOnScreen, CoversTheSceneWhileOpen) {
    const Testing::OffscreenWindow window({270, 480});
    Testing::TestApp app(Testing::TestApp::Setup{
        .files = {{"scenes/Main.yaml", "objects: [{name: Eye, Camera: {background: '#ff0000'}}]"}}});
    window.Attach(app);
    app.Launch();
    for (const bool isOpen : {true, false}) {
        app.host.Inject(KeyInput{Key::F1});
        app.Step(2);
        EXPECT_EQ(window.ColorAt({0, 0}) != 0xFF0000, isOpen);
        EXPECT_EQ((window.ColorAt({-3, 8.7}) & 0xFF) > 0x40, isOpen) << "the blue button at the top";
    }
}

}  // namespace
}  // namespace Engine
