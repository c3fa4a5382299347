#include <random>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "tutorial/tutorial_app.h"

namespace Dumbwaiter {
namespace {

using Testing::FightApp;
using Testing::TutorialApp;

/// Taps and drags anywhere with two fingers, and often on a food.
void Fidget(TutorialApp& app, std::mt19937& random) {
    constexpr int kMoves = 8;
    const auto below = [&](std::size_t limit) { return random() % limit; };
    const auto anywhere = [&] {
        if (IsActiveScene(kGameScene) && below(2) == 0) {
            const auto& foods = below(2) == 0 ? FightApp::Tray().Stock() : FightApp::Grid().Items();
            if (!foods.empty()) return Testing::Bot::GripOf(*foods[below(foods.size())]);
        }
        const Vec2 share{below(1000), below(1000)};
        return Engine::Camera::Main()->ScreenToWorld(share / 1000.0F * Vec2(Engine::Screen::Get().Size()));
    };
    for (int move = 0; move < kMoves; ++move) {
        const Vec2 from = anywhere();
        const bool isSecondFingerDown = below(4) == 0;
        if (isSecondFingerDown) app.Press(anywhere(), 1);
        below(2) == 0 ? app.Tap(from) : app.Drag(from, anywhere());
        if (isSecondFingerDown) app.Release(1);
    }
}

TEST(FirstLaunch, TheHandLeadsFromAnEmptySaveToTheSecondRunOnEveryScreen) {
    for (const Engine::Vec2i window : {Engine::Vec2i(540, 960), {540, 1260}, {720, 960}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        TutorialApp app;
        app.host.Resize(window);
        app.Start();
        ASSERT_TRUE(IsActiveScene(kGameScene));

        // Each gesture must work the first time.
        ASSERT_TRUE(app.newcomer.Follow(TutorialApp::kFirstPlayGestures));
        EXPECT_FALSE(SaveHandler::IsFirstPlayTutorialCompleted());
        EXPECT_EQ(&FightApp::Fight().CurrentLevel(), &FightApp::Asset<LevelData>("levels/pantry/level"));
        ASSERT_TRUE(app.newcomer.Follow(TutorialApp::kHeroChooseGestures));

        ASSERT_TRUE(IsActiveScene(kGameScene));
        Testing::Bot bot(app);
        ASSERT_TRUE(bot.WaitForShop(5));
        EXPECT_FALSE(FightApp::Fight().IsLevelOverriden());
        EXPECT_EQ(Game::Hero::Query().size(), 2U);
        EXPECT_EQ(SaveHandler::GetHeroLevel(app.Hero("basil")), 2);
        EXPECT_EQ(SaveHandler::GameReachedLevel(), 0);
        EXPECT_FALSE(app.newcomer.IsHandShown());
        bot.Battle();
        EXPECT_FALSE(FightApp::Fight().IsShopOpen());
        EXPECT_EQ(app.warnings, std::vector<std::string>{});
    }
}

TEST(FirstLaunch, StrayTapsAndDragsNeverLeaveThePlayerStuck) {
    for (const unsigned seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        TutorialApp app(seed);
        std::mt19937 random(seed);
        app.Start();
        EXPECT_TRUE(app.newcomer.Finish([&] { Fidget(app, random); }));
        EXPECT_EQ(app.warnings, std::vector<std::string>{});
    }
}

TEST(FirstLaunch, QuittingAtAnyStepOfTheFirstFightStartsItOver) {
    TutorialApp app;
    for (int gestures = 0; gestures <= TutorialApp::kFirstPlayGestures; ++gestures) {
        app.Launch();
        ASSERT_TRUE(IsActiveScene(kGameScene)) << gestures;
        ASSERT_TRUE(app.newcomer.Follow(gestures));
        app.Step(3);
    }
    app.Launch();
    EXPECT_TRUE(app.newcomer.Finish());
}

TEST(FirstLaunch, QuittingAtHomeRepeatsTheLessonOnlyBeforeTheUpgrade) {
    constexpr int kGesturesToUpgrade = 3;
    for (int gestures = 0; gestures < TutorialApp::kHeroChooseGestures; ++gestures) {
        SCOPED_TRACE(gestures);
        TutorialApp app;
        app.SkipFirstPlay();
        app.Start();
        ASSERT_TRUE(app.newcomer.Follow(gestures));

        app.Launch();
        EXPECT_EQ(app.RunUntil(app.newcomer.IsHandShown, 1), gestures < kGesturesToUpgrade);
        ASSERT_TRUE(app.newcomer.Finish());
        EXPECT_EQ(SaveHandler::GetHeroLevel(app.Hero("basil")), 2);
        if (IsActiveScene(kHomeScene)) app.Tap(app.Object("PlayButton"));
        EXPECT_TRUE(IsActiveScene(kGameScene));
    }
}

}  // namespace
}  // namespace Dumbwaiter
