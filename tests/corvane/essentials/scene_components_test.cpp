/*
 * Launches small scenes written as text and checks components by what they do to cameras,
 * rectangles, labels, particles and sprites. Many of them are connected in the scene data through
 * events and object references, so these tests cover that wiring along with the code. Changes to
 * the screen go through the app's host and take effect in the frames stepped afterwards. Where a
 * component destroys an object, the test holds a handle, which turns false once the object is
 * gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cv_helper/auto_start_stop_particle_system.h"
#include "corvane/cv_helper/sprite_non_pivot_position.h"
#include "corvane/cv_sprite_animator/sprite_animator_animation_selector.h"
#include "corvane/cv_ui/safe_area.h"
#include "corvane/essentials/animation_behaviours/destroy_on_exit.h"
#include "corvane/essentials/components/behaviour_events.h"
#include "corvane/essentials/components/destroy_after_seconds.h"
#include "corvane/essentials/components/fit_camera_to_desired_resolution.h"
#include "corvane/essentials/components/particle_system_group.h"
#include "corvane/essentials/components/ui/locate_between.h"
#include "corvane/essentials/components/ui/text_loop.h"
#include "corvane/essentials/components/ui/ui_transform.h"
#include "corvane/essentials/components/value_by_screen_ratio.h"
#include "engine/assets/problems.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

using Engine::RectTransform;
using testing::ElementsAre;
using Testing::TestApp;
using Testing::TypesOf;

TEST(ScreenComponents, FollowTheScreensShape) {
    // Expected results per screen. Width by height gives 0.75 for the wide value, 0.6 and 0.5625
    // for the normal one, 0.545 and 0.45 for the long one. The camera keeps 9.6 down to 0.5625;
    // below that it grows so that half the visible width stays 5.4: 5.4 / 0.545 is about 9.908 and
    // 5.4 / 0.45 is 12.
    const struct {
        Vec2i screen{};
        float value;
        float orthographicSize;
    } cases[] = {{{1536, 2048}, 1, 9.6F},
                 {{1200, 2000}, 2, 9.6F},
                 {{1080, 1920}, 2, 9.6F},
                 {{1090, 2000}, 3, 9.908F},
                 {{1080, 2400}, 3, 12}};
    for (const auto& [screen, value, orthographicSize] : cases) {
        TestApp app(R"(
objects:
  - {name: Camera, Camera: {orthographicSize: 1}, FitCameraToDesiredResolution: {}}
  - name: Panel
    RectTransform: {}
    UITransform: {}
    ValueByScreenRatio:
      {wideValue: 1, normalValue: 2, longValue: 3, ratioChangeEvent: [{target: ., action: ChangeWidth}]}
)",
                    TypesOf<FitCameraToDesiredResolution, UITransform, ValueByScreenRatio>());
        int announcements = 0;
        // Subscribed before the first step, so the first announcement is counted too.
        app.Get<ValueByScreenRatio>("Panel").ratioChangeEvent.Subscribe(app.Object("Panel"),
                                                                        [&](float) { ++announcements; });
        app.host.Resize(screen);
        app.Step(3);
        // The event passes its value to ChangeWidth, which leaves the height at 100.
        EXPECT_EQ(app.Get<RectTransform>("Panel").sizeDelta, Vec2(value, 100));
        EXPECT_NEAR(app.Get<Engine::Camera>("Camera").orthographicSize, orthographicSize, 0.001F);

        app.host.Resize({600, 800});
        app.Step(3);
        EXPECT_EQ(app.Get<RectTransform>("Panel").sizeDelta.x, 1);
        // One for each screen, not one for each frame. In the first case both screens are wide, so
        // the second announcement comes even though the value stays 1.
        EXPECT_EQ(announcements, 2);
    }
}

TEST(SafeArea, RefitsEveryPanelAndHandsTheWatchOn) {
    TestApp app(R"(
objects:
  - Camera: {}
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - {name: All, RectTransform: {stretch: [0, 0, 0, 0]}, SafeArea: {canvas: Canvas}}
      - {name: Some, RectTransform: {stretch: [0, 0, 0, 0]}, SafeArea: {canvas: Canvas, safeEdges: [Top, Left]}}
)",
                TypesOf<SafeArea>());
    int changes = 0;
    SafeArea::OnResolutionOrOrientationChanged().Subscribe(app.Object("Canvas"), [&] { ++changes; });
    // The safe area is given as a corner and a size. Its far corner is (800, 1900), which on a
    // 1000 x 2000 screen gives the anchors 0.1, 0.1 and 0.8, 0.95.
    app.host.display = {.size = {1000, 2000},
                        .safeArea = {{100, 200}, {700, 1700}},
                        .orientation = Engine::Orientation::PortraitUpsideDown,
                        .isMobile = true};
    app.Step();
    const auto& some = app.Get<RectTransform>("Some");
    EXPECT_EQ(app.Get<RectTransform>("All").anchorMin, Vec2(0.1F, 0.1F));
    EXPECT_EQ(app.Get<RectTransform>("All").anchorMax, Vec2(0.8F, 0.95F));
    // Restricted to Top and Left, this panel takes 0.1 on the left and 0.95 at the top, while the
    // other two edges stay at the border of the canvas.
    EXPECT_EQ(some.anchorMin, Vec2(0.1F, 0));
    EXPECT_EQ(some.anchorMax, Vec2(1, 0.95F));
    // Two panels exist, but a change of the screen is announced once.
    EXPECT_EQ(changes, 1);

    // With one panel gone, the other has to notice the next change by itself, refit and announce
    // it.
    app.Object("All").Destroy();
    app.host.Resize({1000, 1800});
    app.Step(2);
    EXPECT_EQ(some.anchorMax, Vec2(1, 1));
    EXPECT_EQ(changes, 2);
}

TEST(InterfaceComponents, LoopTextsAndPlaceRectangles) {
    TestApp app(R"(
objects:
  - Camera: {}
  - RectTransform: {}
    Canvas: {}
    children:
      - {name: Upper, RectTransform: {position: [0, 500]}, UITransform: {}, Label: {}, TextLoop: {textLabel: .}}
      - {name: Lower, RectTransform: {position: [0, -100]}, LocateBetween: {UpperContainer: Upper}}
      - name: Middle
        RectTransform: {position: [30, 0]}
        LocateBetween: {UpperContainer: Upper, LowerContainer: Lower}
        Label: {}
        TextLoop: {textLabel: ., prefix: "<", postfix: ">", texts: [A, B, C]}
)",
                TypesOf<UITransform, TextLoop, LocateBetween>());
    std::string shown;
    for (int second = 0; second < 4; ++second) {
        // Each text is read in the middle of its second, well away from the moment of change. The
        // fourth reading shows that the list starts over.
        app.RunFor(0.5F);
        shown += app.Get<Engine::Label>("Middle").Text();
        app.RunFor(0.5F);
    }
    EXPECT_EQ(shown, "<A><B><C><A>");
    // Halfway between 500 and -100 is 200; the horizontal position is left alone.
    EXPECT_EQ(app.Get<RectTransform>("Middle").anchoredPosition, Vec2(30, 200));
    // The warning comes from Lower, which has no LowerContainer, and appears once despite four
    // seconds of frames. The loop without texts on Upper adds none.
    EXPECT_THAT(app.warnings, ElementsAre("One or more containers are not assigned."));

    app.Get<UITransform>("Upper").ChangePositionX(2);
    app.Step();
    // The argument is a world position: x becomes 2, and y keeps its 5 units, which are the 500 of
    // the layout.
    EXPECT_NEAR(glm::distance(app.Object("Upper").Position(), Vec3(2, 5, 0)), 0, 1e-4F);
}

TEST(ParticleHelpers, ScaleAndSwitchTheEmission) {
    TestApp app(
        R"(
objects:
  - name: Fire
    AutoStartStopParticleSystem: {}
    ParticleSystem: {playOnEnable: false, looping: true, rateOverTime: 10}
    ParticleSystemGroup: {particleSystems: [Sparks, Fire]}
    BehaviourEvents: {onStart: [{target: ., action: RateOverTimeMultiplier, value: 0.5}]}
    children:
      - {name: Sparks, ParticleSystem: {rateOverTime: 4}, DestroyAfterSeconds: {duration: 0.5}}
)",
        TypesOf<AutoStartStopParticleSystem, ParticleSystemGroup, BehaviourEvents, DestroyAfterSeconds>());
    const auto& fire = app.Get<Engine::ParticleSystem>("Fire");
    const Handle<Engine::ParticleSystem> sparks = &app.Get<Engine::ParticleSystem>("Sparks");
    app.RunFor(0.4F);
    // The start event has halved the rate of 4.
    EXPECT_EQ(sparks->rateOverTime, 2);
    app.RunFor(0.2F);
    // Its 0.5 s have passed. The group still lists this system, so the calls below must cope with
    // a destroyed member.
    EXPECT_FALSE(sparks);

    // With true, the result becomes the base of the next call: 10 * 0.5 is 5, then 5 * 0.5 is 2.5.
    // The first value also shows that the start event, called without it, left the base at 10.
    for (const float rate : {5.0F, 2.5F}) {
        app.Get<ParticleSystemGroup>("Fire").RateOverTimeMultiplier(0.5F, true);
        EXPECT_EQ(fire.rateOverTime, rate);
    }
    // Since playOnEnable is off, the emission was started by the helper component.
    EXPECT_TRUE(fire.IsEmitting());
    app.Get<AutoStartStopParticleSystem>("Fire").SetEnabled(false);
    EXPECT_FALSE(fire.IsEmitting());
    // Disabling the helper stops new particles, but those already emitted live on.
    EXPECT_TRUE(fire.IsAlive());
}

TEST(SpriteNonPivotPosition, PutsThePicturesCentreOnTheOffset) {
    TestApp app(R"(
objects:
  - name: Head
    scale: [2, 2]
    SpriteRenderer: {sprite: heroes/basil_head}
    SpriteNonPivotPosition: {spriteRenderer: ., offset: [1, 3]}
)",
                TypesOf<SpriteNonPivotPosition>());
    const auto& renderer = app.Get<Engine::SpriteRenderer>("Head");
    // Guards the test itself: if the picture were centred on its pivot, placing the pivot on the
    // offset would pass as well.
    ASSERT_GT(renderer.sprite->bounds.Center().y, 0.1F);
    app.Step();
    // The object is scaled by 2, so the distance from pivot to centre has to be scaled too.
    EXPECT_NEAR(glm::distance(renderer.WorldBounds().Center(), Vec2(1, 3)), 0, 1e-4F);
}

TEST(SpriteAnimator, StepsThroughSequencesAndMovesTheAnimatorOn) {
    TestApp app(R"(
objects:
  - name: Flipper
    SpriteRenderer: {}
    SpriteAnimator:
      animator: .
      spriteRenderer: .
      animations:
        - {sprites: [effects/dot, effects/ring, effects/star]}
        - {sprites: [effects/puff, effects/glow], TriggerOnEnd: Done}
    DestroyOnExit: {}
    Animator:
      states:
        - {name: Idle, transitions: [{trigger: Pop, to: Popping}]}
        - name: Popping
          duration: 0.1
          loop: true
          behaviours: [Second, .]
          events: [{time: 0.1, calls: [{target: ., action: NextSprite}]}]
          transitions: [{trigger: Done, to: Idle}]
    children:
      - {name: Second, SpriteAnimatorAnimationSelector: {animationIndex: 1}}
)",
                TypesOf<SpriteAnimator, SpriteAnimatorAnimationSelector, DestroyOnExit>());
    const Handle<SpriteAnimator> flipper = &app.Get<SpriteAnimator>("Flipper");
    const auto shown = [&] { return app.Get<Engine::SpriteRenderer>("Flipper").sprite->Name(); };
    // The sequence is dot, ring, star. The call after the last sprite leaves star on show, and the
    // next one shows ring.
    for (const char* expected : {"ring", "star", "star", "ring"}) {
        flipper->NextSprite();
        EXPECT_EQ(shown(), expected);
    }
    // Backwards there is no such pause: after dot comes star directly.
    for (const char* expected : {"dot", "star", "ring"}) {
        flipper->PreviousSprite();
        EXPECT_EQ(shown(), expected);
    }

    // Entering Popping runs the selector on Second, which switches to the animation at index 1, so
    // its first sprite is shown.
    app.Get<Engine::Animator>("Flipper").SetTrigger("Pop");
    app.Step(2);
    EXPECT_EQ(shown(), "puff");
    // The state loops every 0.1 s and calls NextSprite at its end, once within this time.
    app.RunFor(0.15F);
    EXPECT_EQ(shown(), "glow");
    // The second loop asks for a sprite after the last one. That sets the trigger Done, the
    // animator leaves Popping, and DestroyOnExit removes the object.
    app.RunFor(0.1F);
    EXPECT_FALSE(flipper);
}

// Bad scene data must fail while the app is being constructed, with a message that names the file,
// the line and the field. The scene text is a single line, hence the 1.
TEST(SpriteAnimator, ASequenceWithoutSpritesStopsTheLaunch) {
    const auto launch = [] {
        TestApp app(
            "objects: [{SpriteRenderer: {}, SpriteAnimator: {spriteRenderer: ., animations: [{sprites: "
            "[]}]}}]",
            TypesOf<SpriteAnimator>());
    };
    EXPECT_THAT(launch,
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("Main.yaml:1: sprites")));
}

}  // namespace
}  // namespace Corvane
