#include "tutorial/tutorial_app.h"

namespace Dumbwaiter {
namespace {

using Testing::Bot;
using Testing::FightApp;

class FirstPlayTutorialTest : public testing::Test {
protected:
    /// How many gestures come before each.
    enum Lesson { kPlace = 0, kMerge = 3, kBattle, kPutBack, kReroll, kFreePlay };

    FirstPlayTutorialTest() { app.Start(); }

    void GoTo(Lesson lesson) {
        ASSERT_TRUE(app.newcomer.Follow(lesson - std::exchange(reached, lesson)));
        ASSERT_TRUE(lesson == kFreePlay || app.newcomer.WaitForHand());
    }

    static Game::Item& Offer() { return *FightApp::Tray().Stock().at(0); }
    static Game::Item& Placed() { return *FightApp::Grid().Items().at(0); }

    Testing::TutorialApp app;
    Bot bot{app};
    Lesson reached = kPlace;
};

TEST_F(FirstPlayTutorialTest, TheHandHidesWhileAFoodIsHeldAndReturnsAfterAMiss) {
    for (const Lesson lesson : {kPlace, kMerge, kPutBack}) {
        SCOPED_TRACE(lesson);
        GoTo(lesson);
        Game::Item& piece = lesson == kPutBack ? Placed() : Offer();
        app.Press(Bot::GripOf(piece));
        app.MoveTo({0, -1});
        app.RunFor(1);
        EXPECT_TRUE(piece.IsDragging());
        EXPECT_FALSE(app.newcomer.IsHandShown());
        app.Release();
        EXPECT_TRUE(app.newcomer.IsHandShown());
    }
}

TEST_F(FirstPlayTutorialTest, TheTwinsMergeOnlyWhenAskedAndAlsoFromTheGrid) {
    GoTo(kPlace);
    const ItemData& food = Offer().Data();
    bot.DropOn(Offer(), *FightApp::Tray().Stock().at(1));
    bot.Battle();
    ASSERT_EQ(FightApp::Tray().Stock().size(), 2U);
    ASSERT_TRUE(FightApp::Fight().IsShopOpen());

    GoTo(kMerge);
    Game::Item& first = Placed();
    Game::Item& second = Offer();
    bot.Place(second, *Bot::FindRoom(second));
    bot.DropOn(first, second);
    ASSERT_EQ(FightApp::Grid().Items().size(), 2U);

    GoTo(kBattle);
    ASSERT_EQ(FightApp::Grid().Items().size(), 1U);
    EXPECT_EQ(&first.Data(), food.NextTier);
}

TEST_F(FirstPlayTutorialTest, TheMergedFoodDroppedOnAnEqualOfferJoinsTheTray) {
    GoTo(kPutBack);
    ASSERT_TRUE(bot.WaitForShop(1));
    Game::Item& merged = Placed();
    Offer().SetData(merged.Data());
    FightApp::Fight().SetInGameCurrency(1000);
    bot.DropOn(merged, Offer());
    EXPECT_TRUE(merged.IsInTray());
    EXPECT_FALSE(FightApp::Tray().BattleButton->IsInteractable());

    ASSERT_TRUE(app.newcomer.Follow());
    EXPECT_TRUE(FightApp::Tray().BattleButton->IsInteractable());
    for (const auto& offer : FightApp::Tray().Stock()) EXPECT_FALSE(offer->IsDragLocked());
}

TEST_F(FirstPlayTutorialTest, AFightThatEndsEarlyFreesTheButtonsAndSavesNothing) {
    GoTo(kBattle);
    FightApp::Fight().EndGame(false);
    EXPECT_FALSE(app.newcomer.IsHandShown());
    bot.Continue();
    ASSERT_TRUE(IsActiveScene(kHomeScene));
    EXPECT_FALSE(app.RunUntil(app.newcomer.IsHandShown, 1));
    app.Tap(app.Object("PlayButton"));
    ASSERT_TRUE(bot.WaitForShop(5));
    EXPECT_FALSE(FightApp::Fight().IsLevelOverriden());
    EXPECT_FALSE(SaveHandler::IsFirstPlayTutorialCompleted());

    app.Launch();
    EXPECT_TRUE(app.newcomer.WaitForHand());
}

TEST_F(FirstPlayTutorialTest, ASceneThatEndsUnderTheHandFreesTheButtons) {
    GoTo(kPlace);
    Engine::Scene::Get().Load(kHomeScene);
    app.RunFor(1);
    app.Tap(app.Object("PlayButton"));
    EXPECT_TRUE(IsActiveScene(kGameScene));
}

TEST_F(FirstPlayTutorialTest, ADefeatAfterTheLastLessonCompletesIt) {
    GoTo(kFreePlay);
    FightApp::Fight().EndGame(false);
    EXPECT_TRUE(SaveHandler::IsFirstPlayTutorialCompleted());
    EXPECT_TRUE(app.newcomer.Finish());
}

TEST_F(FirstPlayTutorialTest, ItsLevelIsWonWithAnEmptyGrid) {
    GoTo(kFreePlay);
    ASSERT_TRUE(FightApp::Grid().Items().empty());
    EXPECT_TRUE(Bot(app, Bot::Style::BuysNothing).PlayRun().won);
    EXPECT_GT(FightApp::Hero().Health(), FightApp::Hero().MaxHealth() / 2);
}

TEST(FirstPlayHero, FightsWhenAllFourSlotsAreEmpty) {
    FightApp app;
    for (const int slot : {0, 1}) SaveHandler::EmptyHeroSlot(slot);
    app.OpenShop();
    ASSERT_EQ(Game::Hero::Query().size(), 1U);
    EXPECT_EQ(app.Hero().Config().SaveKey, "Basil");
    EXPECT_EQ(SaveHandler::GetHeroSlot(0), "Basil");
}

}  // namespace
}  // namespace Dumbwaiter
