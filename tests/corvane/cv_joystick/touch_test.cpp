/*
 * Sends fingers and the mouse through the touch manager, the joystick and a draggable crate in one
 * scene, then reads back events, positions and log lines. JoystickManager places the stick where a
 * finger lands, unless the touch began on the interface. Positions are in world units, at 100
 * canvas units each. Subscriptions made by the tests are bound to the fixture's owner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cv_joystick/joystick_manager.h"
#include "corvane/cv_touch_manager/cv_touch_manager.h"
#include "corvane/essentials/base/draggable.h"
#include "corvane/essentials/components/ui/cv_ui_click_blocker_finder.h"
#include "corvane/near.h"
#include "corvane/screen_management/screen_manager.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

// Adds nothing to Draggable; it gives the scene a concrete type to register and name.
class Crate final : public Draggable {};

/// The view is 10.8 units wide, so the stick's radius is 2.
class TouchTest : public testing::Test {
protected:
    // The button's canvas position of 800 divided by 100.
    static constexpr Vec2 kOnButton{0, 8};

    TouchTest() { app.Step(); }

    Testing::TestApp app{R"(
objects:
  - {name: Managers, JoystickManager: {Joystick: Stick}, CVTouchManager: {}, CVUIClickBlockerFinder: {}}
  - {Camera: {}, ScreenManager: {mainCamera: .}}
  - name: Stick
    Joystick: {referenceRadius: 200, valueCurve: [[0, 0], [1, 1]], multiplier: 3, head: Head, center: Center}
    children: [{name: Head}, {name: Center}]
  - {name: Crate, position: [0, -6], Crate: {}, CircleCollider: {radius: 1}}
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - {name: Button, RectTransform: {position: [0, 800]}, Image: {raycastTarget: true}}
)",
                         Testing::TypesOf<JoystickManager, Joystick, CVTouchManager, CVUIClickBlockerFinder,
                                          ScreenManager, Crate>()};
    Joystick& stick = app.Get<Joystick>("Stick");
    Engine::Lifetime owner;
};

TEST_F(TouchTest, TheTouchManagerReportsAllButRestingFingers) {
    std::string events;
    const auto note = [&](const char* what) {
        // The label is captured by value because the returned listener outlives the call to note.
        return [&events, what](int finger, Vec2, bool overInterface) {
            events += fmt::format("{} {} {}; ", what, finger, overInterface);
        };
    };
    CVTouchManager& touches = CVTouchManager::Require();
    touches.OnTouchBegin.Subscribe(owner, note("begin"));
    touches.OnTouchMove.Subscribe(owner, note("move"));
    touches.OnTouchEnd.Subscribe(owner, note("end"));
    app.Press({0, 0}, 3);
    // Three frames at rest must add no move event. The interface flag is worked out per event, so
    // it turns true once the finger is on the button.
    app.Step(3);
    app.MoveTo(kOnButton, 3);
    app.Release(3);
    EXPECT_EQ(events, "begin 3 false; move 3 true; end 3 true; ");
}

TEST_F(TouchTest, TheStickShowsUnderTheFingerAndKeepsItsHeadOnTheRim) {
    app.Press({-2, 1});
    EXPECT_THAT(app.Object("Center").LocalScale(), IsNear(0.8F, 0.8F));
    // 0.38 from the centre is 0.19 of the radius, still in the dead zone.
    app.MoveTo({-1.62F, 1});
    EXPECT_TRUE(stick.IsDeadZone());
    app.MoveTo({-1, 1});
    EXPECT_FALSE(stick.IsDeadZone());
    // The finger is 1 from the centre, half the radius of 2. The curve's 0.5 scales that half and
    // the multiplier follows: 0.5 * 0.5 * 3 = 0.75.
    EXPECT_THAT(stick.CurvedValue(), IsNear(0.75F, 0));

    // Four units out is twice the radius, so the value is capped at 1 while the base stays where
    // the touch began.
    app.MoveTo({2, 1});
    EXPECT_THAT(stick.Value(), IsNear(1, 0));
    EXPECT_THAT(stick.Object().Position(), IsNear(-2, 1));
    // A dynamic stick is pulled along until the finger is on its rim: 2 less the radius of 2 puts
    // the base at x 0.
    JoystickManager::Require().IsDynamicJoystick = true;
    app.Step();
    EXPECT_THAT(stick.Value(), IsNear(1, 0));
    EXPECT_THAT(stick.Object().Position(), IsNear(0, 1));

    stick.Lock();
    EXPECT_FALSE(stick.Object().IsActive());
    stick.Unlock();
    Vec2 last{};
    stick.OnJoystickHide.Subscribe(owner, [&](bool, Vec2 value) { last = value; });
    app.Release();
    app.Step();
    // The hide event carries the curved value at release: 1 * 1 * 3 = 3.
    EXPECT_THAT(last, IsNear(3, 0));
    EXPECT_FALSE(stick.Object().IsActive());
}

TEST_F(TouchTest, ATouchThatBeginsOnTheInterfaceNeverShowsTheStick) {
    app.Press(kOnButton);
    // Where the touch began decides, so leaving the button does not bring the stick up.
    app.MoveTo({0, 0});
    EXPECT_FALSE(stick.Object().IsActive());
    EXPECT_THAT(app.warnings, ElementsAre("Joystick over UI"));
}

TEST_F(TouchTest, ADestroyedStickLeavesTheScreenManager) {
    const auto& resized = ScreenManager::Require().OnScreenWorldSizeChange;
    EXPECT_EQ(resized.ListenerCount(), 1U);
    stick.Object().Destroy();
    // Also sends a touch through the manager after its stick is gone, which must not fail.
    app.Tap(Vec2(0, 0));
    EXPECT_EQ(resized.ListenerCount(), 0U);
}

TEST_F(TouchTest, ADraggableFollowsOneFingerByItsGrip) {
    Crate& crate = app.Get<Crate>("Crate");
    // Non-zero, this is the point of the crate held under the finger: with the finger at (2, -3)
    // the crate sits at (2, -2), wherever the press landed.
    crate.DragPosition = {0, -1, 0};
    app.Press({0.5F, -6});
    app.MoveTo({1, -4});
    app.MoveTo({2, -3});
    EXPECT_THAT(crate.Object().Position(), IsNear(2, -2));

    // Neither the move made while a second finger is down nor the one after SetDraggable(false)
    // shifts the crate. The drag still counts as running until the first finger lifts.
    app.Press({-4, 4}, 1);
    app.MoveTo({3, -3});
    app.Release(1);
    crate.SetDraggable(false);
    app.MoveTo({4, -3});
    EXPECT_THAT(crate.Object().Position(), IsNear(2, -2));
    EXPECT_TRUE(crate.IsDragging());
    app.Release();
    EXPECT_FALSE(crate.IsDragging());

    crate.SetDraggable(true);
    // With a zero grip, the distance at the first move is kept: the finger at x 2.5 and the crate
    // at 2 stay 0.5 apart, so (2.5, 1) puts the crate at (2, 1).
    crate.DragPosition = {};
    app.Press({2, -2});
    app.MoveTo({2.5F, -2});
    app.MoveTo({2.5F, 1});
    EXPECT_THAT(crate.Object().Position(), IsNear(2, 1));
}

TEST_F(TouchTest, DeactivatingADraggableEndsItsDrag) {
    Crate& crate = app.Get<Crate>("Crate");
    int ends = 0;
    crate.OnDragEnd.Subscribe(owner, [&] { ++ends; });
    app.Press({0, -6});
    app.MoveTo({1, -4});
    crate.Object().SetActive(false);
    app.Release();
    EXPECT_FALSE(crate.IsDragging());
    // Both the deactivation and the later release could end the drag, but the event may be raised
    // only once.
    EXPECT_EQ(ends, 1);
}

TEST_F(TouchTest, SpaceLogsWhatLiesUnderThePointer) {
    std::vector<std::string> lines;
    // Collects lines of every level, so the exact match below also rules out any other log output.
    Engine::Log::OnMessage().Subscribe(
        owner, [&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    for (const Vec2& point : {Vec2(0, 0), kOnButton}) {
        app.MoveTo(point, Engine::kMousePointer);
        app.host.Inject(Engine::KeyInput{Engine::Key::Space, true});
        app.host.Inject(Engine::KeyInput{Engine::Key::Space, false});
        app.Step(2);
    }
    EXPECT_THAT(lines,
                ElementsAre("No UI elements under mouse.", "UI elements under mouse:\nCanvas/Button\n"));
}

}  // namespace
}  // namespace Corvane
