#include "engine/render/camera.h"
#include "home/ui_manager.h"
#include "tutorial/tutorial_app.h"

namespace Dumbwaiter {
namespace {

using Testing::TutorialApp;

class HeroChooseTutorialTest : public testing::Test {
protected:
    HeroChooseTutorialTest() { app.SkipFirstPlay(); }

    static Home::HeroesController& Heroes() { return *Home::UIManager::Require().heroesController; }
    static int SlotOf(const std::string& hero) { return SaveHandler::GetHeroSlot(&TutorialApp::Hero(hero)); }
    static int BasilLevel() { return SaveHandler::GetHeroLevel(TutorialApp::Hero("basil")); }

    void Follow(int gestures) {
        ASSERT_TRUE(app.newcomer.Follow(gestures));
        app.RunFor(0.5F);
    }

    TutorialApp app;
};

TEST_F(HeroChooseTutorialTest, TopsThePurseUpToExactlyTheUpgrade) {
    SaveHandler::SetSoftCurrency(1);
    app.Start();
    Follow(3);
    EXPECT_EQ(BasilLevel(), 2);
    EXPECT_EQ(SaveHandler::SoftCurrency(), 0);
}

TEST_F(HeroChooseTutorialTest, ACardsUpgradeButtonGoesOnAndThePanelsWorksOnlyOnce) {
    SaveHandler::SetSoftCurrency(5000);
    app.Start();
    Follow(1);
    EXPECT_EQ(SaveHandler::SoftCurrency(), 5000);

    app.Tap(Heroes().heroObjects.at(0)->UpgradeButton().Object());
    Follow(1);
    ASSERT_EQ(BasilLevel(), 2);

    app.Tap(Heroes().heroObjects.at(1)->UpgradeButton().Object());
    app.RunFor(0.5F);
    ASSERT_TRUE(Heroes().HeroPanel->Object().IsActive());
    app.Tap(Heroes().HeroPanel->UpgradeButton().Object());
    EXPECT_EQ(SaveHandler::GetHeroLevel(app.Hero("pepper")), 1);

    Follow(3);
    EXPECT_EQ(SlotOf("pepper"), 1);
    EXPECT_TRUE(IsActiveScene(kGameScene));
}

TEST_F(HeroChooseTutorialTest, ADoubleClickWithinOneFrameCountsOnce) {
    using Action = Engine::PointerInput::Action;
    SaveHandler::SetSoftCurrency(5000);
    app.Start();
    Follow(2);
    const Vec2 button = Engine::Camera::Main()->WorldToScreen(app.newcomer.Watch()->to);
    for (const Action action : {Action::Down, Action::Up, Action::Down, Action::Up})
        app.host.Inject(Engine::PointerInput{action, 0, button});
    app.Step();
    EXPECT_EQ(BasilLevel(), 2);
}

TEST_F(HeroChooseTutorialTest, TheCarouselCannotBeLeftOnALockedLevel) {
    app.Start();
    Follow(6);
    app.Drag({4, 1}, {-4, 1});
    app.RunFor(1);
    Follow(1);
    EXPECT_TRUE(IsActiveScene(kGameScene));
}

TEST_F(HeroChooseTutorialTest, FreesASlotWhenEveryHeroHoldsOne) {
    SaveHandler::SetHeroSlot(app.Hero("pepper"), 3);
    app.Start();
    Follow(1);
    EXPECT_EQ(SlotOf("pepper"), -1);
    Follow(4);
    EXPECT_EQ(SlotOf("pepper"), 1);
}

TEST_F(HeroChooseTutorialTest, CopesWithAFullLineUpATopLevelHeroAndACardFarDownTheList) {
    SaveHandler::SetGameReachedLevel(99);
    SaveHandler::SetHeroLevel(app.Hero("basil"), app.Hero("basil").UpgradeCosts->MaxLevel);
    int slot = 0;
    for (const char* hero : {"miso", "brulee", "sorbet", "volta"})
        SaveHandler::SetHeroSlot(app.Hero(hero), slot++);
    app.Start();
    Follow(1);
    app.Drag({0, 3}, {0, -3});

    ASSERT_TRUE(app.newcomer.Finish());
    EXPECT_TRUE(IsActiveScene(kGameScene));
    EXPECT_EQ(SlotOf("miso"), 0);
}

TEST_F(HeroChooseTutorialTest, CopesWithALineUpOfHeroesThatAreNotUnlocked) {
    int slot = 0;
    for (const char* hero : {"miso", "brulee", "sorbet", "volta"})
        SaveHandler::SetHeroSlot(app.Hero(hero), slot++);
    app.Start();
    ASSERT_TRUE(app.newcomer.Finish());
    EXPECT_EQ(SlotOf("pepper"), 0);
}

TEST_F(HeroChooseTutorialTest, KeepsAHeroThatIsNotUnlockedWhileASlotIsFree) {
    SaveHandler::SetHeroSlot(app.Hero("miso"), 1);
    app.Start();
    ASSERT_TRUE(app.newcomer.Finish());
    EXPECT_EQ(SlotOf("miso"), 1);
    EXPECT_EQ(SlotOf("pepper"), 2);
}

}  // namespace
}  // namespace Dumbwaiter
