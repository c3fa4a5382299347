/*
 * Steps the tutorial hand's routines frame by frame and compares its position, scale and sprite at
 * chosen moments. A test normally starts a routine through PlayAnimation, which ends the one
 * before it; StartRoutine lets several run side by side. Loops go on until their condition turns
 * false, a target is destroyed or the button is clicked. ManualControl bypasses the routines and
 * follows the mouse.
 */
#include "corvane/cv_hand/cv_hand.h"

#include "corvane/near.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Corvane {
namespace {

using Testing::IsNear;

class Hand : public testing::Test {
protected:
    // The curve peaks at half time, and a tap's scale runs from 1 towards tapScale along it: curve
    // 0.5 gives 0.75 and curve 1 gives 0.5.
    static constexpr const char* kScene = R"(
objects:
  - {name: Camera, Camera: {}}
  - {name: Start}
  - {name: End, position: [2.5, 0]}
  - {name: Button, position: [1, 1], RectTransform: {}, Button: {}}
  - name: Hand
    CVHand:
      spriteRenderer: Picture
      tapScale: 0.5
      tapCurve: [[0, 0], [0.5, 1], [1, 0]]
      defaultSprite: ui/hand
      tapSprite: ui/hand_tap
    children: [{name: Picture, SpriteRenderer: {sprite: ui/hand}}]
)";

    static Engine::TypeRegistry Types() {
        Engine::TypeRegistry types;
        types.Add<CVHand>();
        return types;
    }

    /// 16 frames to the second.
    void SetUp() override {
        app.host.frameTime = 0.0625F;
        app.Step();
    }

    Vec3 Position() const { return app.Object("Hand").Position(); }
    float Scale() const { return app.Object("Hand").LocalScale().x; }
    bool IsShown() const { return app.Object("Picture").IsActive(); }
    bool IsPressing() const {
        return app.Get<Engine::SpriteRenderer>("Picture").sprite->Name() == "hand_tap";
    }

    Testing::TestApp app{kScene, Types()};
    // Handles, not references, because a test destroys the end object while a loop is still using
    // it.
    Handle<SceneObject> start = &app.Object("Start");
    Handle<SceneObject> end = &app.Object("End");
    Handle<Engine::Button> button = &app.Get<Engine::Button>("Button");
    bool wanted = true;
    // Reads the flag at each call, so a test can stop a running loop by clearing wanted.
    const CVHand::Condition whileWanted = [this] { return wanted; };
};

TEST_F(Hand, TapsAlongItsCurveEvenWhilePausedWhenUnscaled) {
    EXPECT_FALSE(IsShown());
    const auto replaced = CVHand::PlayAnimation(CVHand::Tap(9));
    // Scaled time now stands still, so only an unscaled tap can get anywhere.
    Engine::Time::SetScale(0);
    const auto tap = CVHand::PlayAnimation(CVHand::TapUnscaled(0.5F));
    EXPECT_FALSE(replaced.IsRunning());

    // Four frames are 0.25 s, the middle of the 0.5 s tap, where the curve is 1. One frame later
    // the press is over, and eight frames complete the tap.
    app.Step(4);
    EXPECT_FLOAT_EQ(Scale(), 0.5F);
    EXPECT_TRUE(IsShown() && IsPressing());
    app.Step();
    EXPECT_FALSE(IsPressing());
    app.Step(3);
    EXPECT_FALSE(tap.IsRunning());
}

TEST_F(Hand, DemonstratesADragAgainAndAgain) {
    CVHand::PlayAnimation(CVHand::TapMoveAndReleaseLoop(start, end, 1, whileWanted, 0.25F));
    // The checks fall at frames 2, 5, 8 and 12: half pressed at scale 0.75, halfway along at 1.25,
    // released at the end, and back at the start for the next round.
    app.Step(2);
    EXPECT_FLOAT_EQ(Scale(), 0.75F);
    app.Step(3);
    EXPECT_THAT(Position(), IsNear(1.25, 0));
    EXPECT_TRUE(IsPressing());
    app.Step(3);
    EXPECT_THAT(Position(), IsNear(2.5, 0));
    EXPECT_FLOAT_EQ(Scale(), 0.5F);
    EXPECT_FALSE(IsPressing());
    app.Step(4);
    EXPECT_THAT(Position(), IsNear(0, 0));

    // The condition still holds, so it is the lost target that has to end the loop and hide the
    // hand.
    end->Destroy();
    app.Step(2);
    EXPECT_FALSE(IsShown());
}

TEST_F(Hand, HopsThereAndBack) {
    // The offsets are relative to the object at 2.5, so the hand hops from 2.5 to 4.5. After 16
    // frames it is at the midpoint 3.5, raised by 0.5; it lands at 32 and is back at 64.
    CVHand::PlayAnimation(CVHand::MoveArcLoop(end, {0, 0, 0}, {2, 0, 0}, 1, whileWanted));
    app.Step(16);
    EXPECT_THAT(Position(), IsNear(3.5, 0.5));
    app.Step(16);
    EXPECT_THAT(Position(), IsNear(4.5, 0));
    app.Step(32);
    EXPECT_THAT(Position(), IsNear(2.5, 0));
}

TEST_F(Hand, FollowsAButtonUntilItIsClicked) {
    const auto asking = CVHand::PlayAnimation(CVHand::AskToTap(button, {0, -1, 0}));
    app.Step(40);
    // Moved while the hand is asking, to show that the position is read anew: (3, 3) plus the
    // offset (0, -1) gives (3, 2).
    button->Object().SetPosition({3, 3, 0});
    app.Step();
    EXPECT_THAT(Position(), IsNear(3, 2));

    button->onClick.Raise();
    app.Step();
    EXPECT_FALSE(asking.IsRunning());
    EXPECT_FALSE(IsShown());
    // The ended routine must also take its listener off the button.
    EXPECT_EQ(button->onClick.ListenerCount(), 0U);
}

TEST_F(Hand, CyclesThatEndAtOnceDoNotHangTheFrame) {
    button->Object().SetActive(false);
    // Bypasses PlayAnimation, which would end each loop when the next one starts.
    const auto play = [](Routine routine) { return CVHand::Require().StartRoutine(std::move(routine)); };
    // Nothing here takes any time: the moves cover no distance, the press lasts 0 and the button
    // is inactive. Each loop must still give up the frame in every cycle, or Step would never
    // return.
    const std::array loops{play(CVHand::MoveLoop(start, {}, {}, 1, whileWanted)),
                           play(CVHand::MoveArcLoop(start, {}, {}, 1, whileWanted)),
                           play(CVHand::TapMoveAndReleaseLoop(start, start, 1, whileWanted, 0)),
                           play(CVHand::AskToTap(button, {-1, -1, 0}))};
    app.Step(3);
    for (const auto& loop : loops) EXPECT_TRUE(loop.IsRunning());

    // Clearing the flag ends the three loops that have a condition; AskToTap has none and needs
    // the click.
    wanted = false;
    button->onClick.Raise();
    app.Step();
    for (const auto& loop : loops) EXPECT_FALSE(loop.IsRunning());
}

TEST_F(Hand, UnderManualControlFollowsTheMouseAndTapsWithIt) {
    CVHand& hand = CVHand::Require();
    app.Press({2, 3}, Engine::kMousePointer);
    hand.ManualControl();
    // No frame is stepped after ManualControl, so the call itself has to place the hand.
    EXPECT_THAT(Position(), IsNear(2, 3));
    EXPECT_TRUE(IsShown() && IsPressing());
}

}  // namespace
}  // namespace Corvane
