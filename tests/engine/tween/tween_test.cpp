#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float kTolerance = 1e-4F;

/// Runs at 16 frames a second, so that times add up exactly.
class TweenTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.0625F;

    TweenTest() { app.host.frameTime = kFrame; }

    Tween MoveX(float x, float seconds) {
        return Tweens::LocalMoveX(object, x, seconds).SetEase(Ease::Linear);
    }
    Tween::Callback Note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }
    float XAfter(int frames) {
        app.Step(frames);
        return object.LocalPosition().x;
    }

    Testing::TestApp app;
    SceneObject& object = Scene::Get().Create("Mover");
    std::vector<std::string> notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : EnumEntries(Ease{})) {
        float previous = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Evaluate(ease, static_cast<float>(i) / 1000);
            ASSERT_NEAR(value, previous, 0.01F) << name << " at " << i;
            previous = value;
        }
        EXPECT_EQ(previous, 1) << name;
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58F), 1.1F, 0.001F);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnItsTarget) {
    const Tween tween = MoveX(8, 0.25F).SetDelay(0.1875F).OnComplete(Note("done"));
    app.Step(2);
    object.SetLocalPosition({4, 0, 0});
    EXPECT_EQ(XAfter(2), 5);
    EXPECT_EQ(tween.ElapsedFraction(), 0.25F);

    tween.Pause();
    EXPECT_EQ(XAfter(5), 5);
    tween.Play();
    EXPECT_EQ(XAfter(3), 8);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, RotatesAlongTheShorterArcUnlessRelative) {
    Tweens::LocalRotate(object, 350, 2 * kFrame).SetEase(Ease::Linear);
    app.Step();
    EXPECT_NEAR(ShortestTurn(0, object.LocalRotation()), -5, kTolerance);
    app.Step();
    Tweens::LocalRotate(object, 360, 4 * kFrame).SetEase(Ease::Linear).SetRelative();
    app.Step();
    EXPECT_NEAR(ShortestTurn(0, object.LocalRotation()), 80, kTolerance);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    MoveX(1, kFrame);
    Tweens::LocalMoveY(object, 1, kFrame).SetUnscaled();
    app.Step(2);
    EXPECT_EQ(object.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, TheLaterOfTwoOnOneValueWinsAndAZeroDurationEndsInOneStep) {
    MoveX(100, 1);
    MoveX(7, 0).OnComplete(Note("done"));
    EXPECT_EQ(XAfter(1), 7);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, OneFrameCrossesPartsCallbacksAndPassesInOrder) {
    const auto noteX = [&] { notes.push_back(fmt::format("{}", object.LocalPosition().x)); };
    Tweens::Sequence(object)
        .AppendCallback(noteX)
        .Append(MoveX(1, 0.01F))
        .AppendCallback(noteX)
        .AppendInterval(0.01F)
        .Append(MoveX(2, 0.007F).SetRelative().OnComplete(noteX))
        .SetLoops(2)
        .OnComplete(Note("done"));
    EXPECT_EQ(XAfter(1), 3);
    EXPECT_THAT(notes, ElementsAre("0", "1", "3", "0", "1", "3", "done"));
}

TEST_F(TweenTest, YoyoPartsAndYoyoSequencesRetraceTheirSteps) {
    const Tween sequence = Tweens::Sequence(object)
                               .AppendCallback(Note("start"))
                               .Append(MoveX(2, 2 * kFrame).SetLoops(2, LoopType::Yoyo))
                               .Join(Tweens::LocalMoveY(object, 1, kFrame))
                               .Append(MoveX(-2, 2 * kFrame))
                               .SetLoops(3, LoopType::Yoyo);
    EXPECT_EQ(sequence.Duration(), 18 * kFrame);
    std::vector<float> path;
    while (sequence.IsActive()) path.push_back(XAfter(1));
    EXPECT_THAT(path, ElementsAre(1, 2, 1, 0, -1, -2, -1, 0, 1, 2, 1, 0, 1, 2, 1, 0, -1, -2));
    EXPECT_THAT(notes, ElementsAre("start", "start"));
}

TEST_F(TweenTest, AnEndlessSwayOfRelativeRotationsDoesNotDrift) {
    const auto turn = [&](float degrees, float seconds) {
        return Tweens::LocalRotate(object, degrees, seconds).SetRelative();
    };
    Tweens::Sequence(object)
        .Append(turn(-2, 0.03F))
        .Append(turn(4, 0.04F))
        .Append(turn(-2, 0.03F))
        .SetLoops(kEndlessLoops);
    for (int frame = 0; frame < 2000; ++frame) {
        app.Step();
        ASSERT_LE(std::abs(ShortestTurn(0, object.LocalRotation())), 2 + kTolerance);
    }
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
    const Tween killed = Tweens::Sequence(object);
    killed.AppendCallback([&] { killed.Kill(); }).Append(MoveX(9, 0)).OnComplete(Note("killed"));

    const Tween hurried = Tweens::Sequence(object);
    hurried.AppendCallback([&] { hurried.Complete(); })
        .Append(MoveX(5, 10))
        .AppendCallback(Note("passed"))
        .OnUpdate([&] { hurried.Complete(); })
        .OnComplete(Note("hurried"))
        .OnComplete([&] {
            for (int i = 0; i < 100; ++i) MoveX(6, 0);
        });

    EXPECT_EQ(XAfter(1), 5);
    EXPECT_THAT(notes, ElementsAre("passed", "hurried"));
    EXPECT_EQ(XAfter(1), 6);
    EXPECT_EQ(TweenPlayer::Get().LiveCount(), 0U);
}

TEST_F(TweenTest, CompletingAnEndlessTweenOnlyKillsIt) {
    const Tween tween = MoveX(4, 4 * kFrame).SetLoops(kEndlessLoops).OnComplete(Note("done"));
    EXPECT_EQ(XAfter(5), 1);
    tween.Complete();
    EXPECT_EQ(XAfter(1), 1);
    EXPECT_TRUE(notes.empty());
}

Routine Await(Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, EndsWithItsOwnerAndReleasesWhoeverAwaitsIt) {
    const Lifetime other;
    Tweens::Sequence(other).Append(MoveX(1, 0.25F).OnComplete(Note("part"))).OnComplete(Note("sequence"));
    const RoutineHandle waiting = StartTask(other, Await(MoveX(1, 10).OnComplete(Note("own"))));
    app.Step();
    EXPECT_EQ(TweenPlayer::Get().LiveCount(), 2U);
    EXPECT_TRUE(waiting.IsRunning());

    object.Destroy();
    app.Step(3);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(notes, ElementsAre("sequence"));
    EXPECT_EQ(TweenPlayer::Get().LiveCount(), 0U);
}

TEST(TweenAnimation, RestartsWhileInactiveAndPlaysItsTracksTogether) {
    Testing::TestApp app(R"(
objects:
  - name: Banner
    active: false
    CanvasGroup: {}
    TweenAnimation:
      tracks:
        - {property: Alpha, from: 0, to: 1, duration: 0.2}
        - {property: Alpha, from: 1, to: 0.5, duration: 0.2, delay: 0.4}
        - {target: Icon, property: Y, from: 30, to: 70, duration: 0.3}
    children:
      - {name: Icon, RectTransform: {}}
)");
    auto& animation = app.Get<TweenAnimation>("Banner");
    const auto& group = app.Get<CanvasGroup>("Banner");
    for (int round = 0; round < 2; ++round) {
        animation.Restart();
        EXPECT_EQ(group.alpha, 0);
        EXPECT_EQ(app.Get<RectTransform>("Icon").anchoredPosition.y, 30);
        app.RunFor(0.35F);
        EXPECT_EQ(group.alpha, 1);
        EXPECT_EQ(app.Get<RectTransform>("Icon").anchoredPosition.y, 70);
    }
    EXPECT_TRUE(app.RunUntil([&] { return !animation.IsPlaying(); }));
    EXPECT_EQ(group.alpha, 0.5F);
}

TEST(TweenAnimationTracks, OneWhoseTargetIsGoneIsSkipped) {
    Testing::TestApp app(R"(
objects:
  - name: Panel
    children: [{name: Badge}]
    TweenAnimation: {tracks: [{target: Badge, property: Scale, from: 0, to: 2, duration: 1}]})");
    app.Object("Badge").Destroy();
    app.Step();
    app.Get<TweenAnimation>("Panel").Restart();
    app.Step();
    EXPECT_EQ(app.Object("Panel").LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Engine
