#include "home/home_app.h"

namespace Dumbwaiter::Home {
namespace {

struct CarouselTest : testing::Test {
    LevelSelector& Selector() const { return app.Get<LevelSelector>("Home"); }
    const std::vector<SceneObject*>& Cards() const { return app.Object("Cards").Children(); }

    void ExpectCentred(int card) const {
        EXPECT_EQ(Selector().CurrentItem, card);
        EXPECT_NEAR(Cards().at(card)->Position().x, 0, 0.02);
        const std::string& name = ConfigManager::Require().LevelAt(card).Style->DisplayName;
        EXPECT_EQ(app.Text("LevelName"), std::to_string(card + 1) + ". " + name);
    }

    /// Drags by that many world units and lets go at rest.
    void Pull(float distance) {
        app.Press({-distance / 2, 0});
        app.MoveTo({distance / 2, 0});
        app.RunFor(0.2F);
        app.Release();
        app.RunFor(1.5F);
    }

    Testing::HomeApp app;
};

TEST_F(CarouselTest, OpensOnTheReachedLevelWithOneLockedPassBeyond) {
    app.OpenHome(7);
    ExpectCentred(7);
    ASSERT_EQ(Cards().size(), 7 + ConfigManager::Require().Levels.size());
    for (std::size_t i = 0; i < Cards().size(); ++i) {
        EXPECT_EQ(Cards()[i]->FindDescendant("Locked")->IsActive(), i > 7) << i;
        EXPECT_EQ(Cards()[i]->Find<Engine::TweenAnimation>()->IsPlaying(), i == 7) << i;
    }
    app.host.Resize({600, 800});
    app.Step(2);
    ExpectCentred(7);
}

TEST_F(CarouselTest, TheFirstFramesShowTheCardThatTheTitleNames) {
    SaveHandler::SetGameReachedLevel(4);
    app.Open("Home");
    ExpectCentred(4);
}

TEST_F(CarouselTest, ALongGlideInSlowFramesEndsOnTheReachedLevel) {
    app.host.frameTime = 0.085F;
    app.OpenHome(500);
    ExpectCentred(500);
}

TEST_F(CarouselTest, AFarReachedLevelIsListedWithTheLockedPassAfterIt) {
    app.OpenHome(5000);
    const std::size_t levelCount = ConfigManager::Require().Levels.size();
    ASSERT_LT(Cards().size(), 3000U);
    const std::size_t centred = Cards().size() - levelCount;
    EXPECT_EQ(Selector().CurrentItem, static_cast<int>(centred));
    EXPECT_NEAR(Cards().at(centred)->Position().x, 0, 0.02);
    EXPECT_EQ(app.Text("LevelName"), "5001. " + ConfigManager::Require().LevelAt(5000).Style->DisplayName);
    for (std::size_t i = centred - 1; i < Cards().size(); ++i)
        EXPECT_EQ(Cards()[i]->FindDescendant("Locked")->IsActive(), i > centred) << i;

    app.Tap(app.Object("PlayButton"));
    EXPECT_EQ(SaveHandler::GameCurrentLevel(), 5000);
}

TEST_F(CarouselTest, AnAbsurdReachedLevelStillOpensOnItsCard) {
    app.OpenHome(INT_MAX);
    EXPECT_LT(Cards().size(), 3000U);
    EXPECT_FALSE(Cards().back()->FindDescendant("Locked")->IsActive());
    EXPECT_THAT(app.Text("LevelName"), testing::StartsWith("2147483648. "));
}

TEST_F(CarouselTest, SnapsToTheNearestCardAndPlaysOnlyUnlockedOnes) {
    app.OpenHome(1);
    Pull(-3);
    ExpectCentred(1);
    Pull(-4.5F);
    ExpectCentred(2);
    app.Click("PlayButton");
    EXPECT_EQ(Engine::Scene::Get().Name(), "Home");

    Pull(10);
    Pull(10);
    Pull(10);
    ExpectCentred(0);
    Pull(-4.5F);
    app.Tap(app.Object("PlayButton"));
    EXPECT_EQ(Engine::Scene::Get().Name(), "Game");
    EXPECT_EQ(SaveHandler::GameCurrentLevel(), 1);
}

TEST_F(CarouselTest, AFlickCoastsAndSettlesEvenBehindAnotherTab) {
    app.OpenHome(9);
    app.Drag({-1.5F, 0}, {1.5F, 0});
    app.RunFor(2);
    const int coastedTo = Selector().CurrentItem;
    EXPECT_LT(coastedTo, 9);
    ExpectCentred(coastedTo);

    app.Press({0, 0}, 1);
    app.MoveTo({2, 0}, 1);
    app.Click("HeroesTab");
    app.Release(1);
    app.Click("HomeTab");
    ExpectCentred(coastedTo);
}

TEST_F(CarouselTest, ADragStopsTheGlideAndALockStopsDrags) {
    app.OpenHome(3);
    Selector().Snap(0);
    app.RunFor(0.1F);
    app.Press({0, 0});
    app.MoveTo({0.5F, 0});
    const Vec2 held = Selector().ContentPanel->anchoredPosition;
    app.RunFor(1);
    EXPECT_EQ(Selector().ContentPanel->anchoredPosition, held);
    app.Release();
    app.RunFor(1);

    Selector().LockAt(4);
    Pull(8);
    ExpectCentred(4);
}

TEST_F(CarouselTest, ALockGlidesToAnyIndexAlsoWhereNoCardIs) {
    app.OpenHome(3);
    const float pitch = Cards().at(1)->Position().x - Cards().at(0)->Position().x;
    for (const int index : {static_cast<int>(Cards().size()) + 2, -3, 1}) {
        Selector().LockAt(index);
        EXPECT_EQ(Selector().CurrentItem, index);
        Pull(8);
        EXPECT_NEAR(Cards().at(0)->Position().x, static_cast<float>(-index) * pitch, 0.02) << index;
    }
    ExpectCentred(1);
}

TEST_F(CarouselTest, PlayNeedsAHeroInAnySlot) {
    SaveHandler::EmptyHeroSlot(0);
    Engine::SaveStore::Get().SetString("Slot_1", "");
    app.OpenHome();
    app.Click("PlayButton");
    ASSERT_TRUE(app.Shows("HeroesScreen"));

    Engine::SaveStore::Get().SetString("Slot_3", "Basil");
    app.Click("HomeTab");
    app.Tap(app.Object("PlayButton"));
    EXPECT_EQ(Engine::Scene::Get().Name(), "Game");
}

}  // namespace
}  // namespace Dumbwaiter::Home
