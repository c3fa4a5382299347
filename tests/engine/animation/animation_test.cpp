#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"
#include "engine/assets/problems.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::TestApp;

class Diary final : public StateBehaviour, public ActionTarget {
public:
    void OnStateEnter(Animator& animator) override { text += fmt::format("+{} ", animator.StateName()); }
    void OnStateExit(Animator& animator) override { text += fmt::format("-{} ", animator.StateName()); }
    Action FindAction(std::string_view name) override {
        if (name != "Write") return {};
        return [this](float value) { text += fmt::format("{} ", value); };
    }

    std::string text;
};

TEST(Animator, FollowsEventsTriggersAndTimeAndStartsOverWhenReused) {
    TypeRegistry types;
    types.Add<Diary>();
    TestApp app(R"(
objects:
  - name: Actor
    Diary: {}
    TweenAnimation: {tracks: [{property: Scale, from: 1, to: 0, duration: 0.1}]}
    Animator:
      states:
        - name: Idle
          duration: 0.04
          loop: true
          behaviours: [.]
          events:
            - {time: 0, calls: [{target: ., action: Write, value: 1}]}
            - {time: 0.03, calls: [{target: ., action: Write, value: 2}]}
          transitions: [{trigger: Die, to: Dying}]
        - {name: Dying, duration: 0.25, next: Dead, animation: ., behaviours: [.]}
        - {name: Dead, events: [{time: 0, calls: [{target: ., action: Deactivate}]}]}
)",
                types);
    app.host.frameTime = 0.1F;
    SceneObject& actor = app.Object("Actor");
    std::string& diary = app.Get<Diary>("Actor").text;

    app.Step(2);
    EXPECT_EQ(std::exchange(diary, ""), "+Idle 1 2 1 2 1 ");
    app.Get<Animator>("Actor").SetTrigger("Die");
    app.Step(4);
    EXPECT_EQ(std::exchange(diary, ""), "-Idle +Dying -Dying ");
    EXPECT_EQ(actor.LocalScale(), Vec3(0));
    EXPECT_FALSE(actor.IsActive());

    actor.SetActive(true);
    app.Step();
    EXPECT_EQ(diary, "+Idle 1 ");
}

TEST(Animator, BadStatesAndBindingsStopTheLaunch) {
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "at least one state"},
        {"[{name: A, next: B}]", "unknown state"},
        {"[{name: A, loop: true}]", "needs a duration"},
        {"[{name: A, events: [{time: 0, calls: [{target: ., action: Dance}]}]}]", "no such action"},
    };
    for (const auto& [states, reason] : cases) {
        const std::string scene = "objects: [{Animator: {states: " + states + "}}]";
        EXPECT_THAT([&] { TestApp app(scene); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

constexpr auto kEffects = R"(
objects:
  - name: Burst
    ParticleSystem: {sprite: effects/dot, burst: 3, lifetime: [0.1, 0.2], speed: [1, 2]}
    children:
      - {name: Smoke, ParticleSystem: {duration: 0.52, rateOverTime: 10, lifetime: 1}}
  - {name: Aura, ParticleSystem: {looping: true, rateOverTime: 30, lifetime: 0.5, space: World}}
)";

TEST(ParticleSystem, LivesUntilItsLastChildHasFadedAndPlaysAgainWhenReused) {
    TestApp app(kEffects);
    auto& burst = app.Get<ParticleSystem>("Burst");
    EXPECT_TRUE(burst.IsAlive());
    app.Step();
    EXPECT_EQ(burst.ParticleCount(), 3U);

    app.RunFor(0.7F);
    EXPECT_EQ(burst.ParticleCount(), 0U);
    EXPECT_EQ(app.Get<ParticleSystem>("Smoke").ParticleCount(), 5U);
    EXPECT_FALSE(burst.IsEmitting());
    Time::SetScale(0);
    app.RunFor(2);
    EXPECT_TRUE(burst.IsAlive());

    Time::SetScale(1);
    burst.Object().SetActive(false);
    EXPECT_FALSE(burst.IsAlive());
    burst.Object().SetActive(true);
    app.Step();
    EXPECT_EQ(burst.ParticleCount(), 3U);
    EXPECT_TRUE(app.RunUntil([&] { return !burst.IsAlive(); }, 1.6F));
}

TEST(ParticleSystem, LoopsUntilStoppedWithoutTouchingTheGamesRandomDraws) {
    TestApp app(kEffects);
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    app.RunFor(3);
    EXPECT_EQ(Random::Value(), expected);

    auto& aura = app.Get<ParticleSystem>("Aura");
    EXPECT_NEAR(aura.ParticleCount(), 15, 1);
    aura.Stop();
    EXPECT_TRUE(aura.IsAlive());
    EXPECT_TRUE(app.RunUntil([&] { return !aura.IsAlive(); }, 0.6F));
}

TEST(TrailRenderer, CoversItsLifetimeAndDoesNotJoinOneUseToTheNext) {
    TestApp app("objects: [{name: Shot, TrailRenderer: {lifetime: 0.11}}]");
    SceneObject& shot = app.Object("Shot");
    const auto& trail = app.Get<TrailRenderer>("Shot");
    const auto fly = [&](int frames) {
        constexpr float kSpeed = 10;
        for (int i = 0; i < frames; ++i) {
            shot.SetPosition(shot.Position() + Vec3(0, kSpeed * app.host.frameTime, 0));
            app.Step();
        }
    };
    fly(30);
    EXPECT_NEAR(trail.Length(), 1.1F, 0.001F);

    shot.SetActive(false);
    shot.SetActive(true);
    shot.SetPosition({50, 0, 0});
    fly(4);
    EXPECT_NEAR(trail.Length(), 0.5F, 0.001F);
    app.RunFor(0.2F);
    EXPECT_EQ(trail.Length(), 0);
}

}  // namespace
}  // namespace Engine
