#include "home/home_app.h"

namespace Dumbwaiter::Home {
namespace {

using testing::ElementsAre;
using Testing::HomeApp;

constexpr int kAllHeroesReached = 20;

/// Basil at 100 health and 10.5 damage without a damage table, and upgrades that end at level 3.
Testing::Files SmallTables() {
    return {
        {"data/upgrades/costs.yaml",
         "{type: HeroUpgradeCosts, MaxLevel: 4, Upgrades: [{Cost: 0}, {Cost: 0}, {Cost: 40}, {Cost: 80}]}"},
        {"data/upgrades/basil_health.yaml", "{type: HeroUpgradeValues, Values: [0, 0, 15, 35]}"},
        {"data/heroes/basil.yaml", R"(
type: HeroConfig
SaveKey: Basil
DisplayName: Basil
Stats: {MaxHealth: 100, Health: 100, Damage: 10.5}
Projectile: projectiles/tomato
Icon: heroes/basil_icon
Head: heroes/basil_head
Body: heroes/basil_body
LeftHand: heroes/basil_left_hand
RightHand: heroes/basil_right_hand
UpgradeCosts: upgrades/costs
UpgradeValues: [{Type: Health, Values: upgrades/basil_health}]
)"}};
}

struct HeroesTest : testing::Test {
    void OpenTab(int reachedLevel) {
        app.OpenHome(reachedLevel);
        app.Click("HeroesTab");
    }

    const std::vector<SceneObject*>& Cards() const { return app.Object("HeroesScreen/Content").Children(); }
    SceneObject& Part(int card, std::string_view path) const {
        return *Cards().at(card)->FindDescendant(path);
    }

    /// In the shown order; a star marks the line-up.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SceneObject* card : Cards()) {
            names.push_back(card->FindDescendant("Name")->Find<Engine::Label>()->Text() +
                            (card->FindDescendant("InLineUp")->IsActive() ? "*" : ""));
        }
        return names;
    }

    /// A card below the list's edge is first pulled into view, as a finger would.
    void PressSelectOn(int card) {
        constexpr float kClearOfTheBars = 5;
        const SceneObject& portrait = Part(card, "Portrait");
        if (const float y = portrait.Position().y; std::abs(y) > kClearOfTheBars) {
            app.Press({0, 0.5F * y});
            app.MoveTo({0, -0.5F * y});
            app.RunFor(kSettleSeconds);
            app.Release();
            app.RunFor(kSettleSeconds);
        }
        app.Click(portrait);
        app.Click("HeroPanel/SelectButton");
    }

    static constexpr float kSettleSeconds = 0.4F;

    HomeApp app{SmallTables()};
};

TEST_F(HeroesTest, TheLineUpComesFirstAndSurvivesARelaunch) {
    OpenTab(2);
    EXPECT_THAT(Names(), ElementsAre("Basil*", "Pepper*", "Miso", "Brulee"));
    PressSelectOn(0);
    EXPECT_THAT(Names(), ElementsAre("Pepper*", "Basil", "Miso", "Brulee"));
    PressSelectOn(3);
    EXPECT_FALSE(app.Shows("HeroPanel"));

    app.Boot();
    OpenTab(2);
    EXPECT_THAT(Names(), ElementsAre("Brulee*", "Pepper*", "Basil", "Miso"));
}

TEST_F(HeroesTest, SelectTakesTheSlotOfAnUnlistedHeroAndStopsAtFour) {
    Engine::SaveStore::Get().SetString("Slot_2", "Retired");
    Engine::SaveStore::Get().SetString("Slot_3", "Volta");
    OpenTab(kAllHeroesReached);
    PressSelectOn(3);
    EXPECT_EQ(SaveHandler::GetHeroSlot(2), "Miso");

    PressSelectOn(4);
    EXPECT_TRUE(app.Shows("HeroPanel"));
    EXPECT_FALSE(SaveHandler::GetHeroSlot(4));

    app.Click("HomeTab");
    EXPECT_FALSE(app.Shows("HeroPanel"));
    EXPECT_TRUE(app.Shows("HeroesScreen"));
}

TEST_F(HeroesTest, UpgradesPayAndRefreshEverythingUpToTheCap) {
    SaveHandler::SetSoftCurrency(130);
    OpenTab(0);
    app.Click(Part(0, "UpgradeButton"));
    EXPECT_EQ(app.Text("Health/Current"), "HP: 100");
    EXPECT_EQ(app.Text("Health/Next"), "Upgrade: <color=#4BEC50>115 HP</color>");
    EXPECT_EQ(app.Text("Damage/Current"), "ATK: 10.5");
    EXPECT_EQ(app.Text("Damage/Next"), "Upgrade: <color=#4BEC50>10.5 DMG</color>");

    app.Click("HeroPanel/UpgradeButton");
    EXPECT_EQ(app.Text("SoftCurrency/Amount"), "90");
    EXPECT_EQ(app.Text("HeroPanel/Level"), "Lv. 2");
    EXPECT_EQ(app.Text("Health/Current"), "HP: 115");
    EXPECT_EQ(app.Text("HeroPanel/Price"), "80");

    app.Click("HeroPanel/UpgradeButton");
    EXPECT_EQ(app.Text("HeroPanel/Price"), "Max");
    EXPECT_FALSE(app.Get<CVButton>("HeroPanel/UpgradeButton").IsInteractable());
    EXPECT_EQ(Part(0, "Cost").Find<Engine::Label>()->Text(), "Max");
    EXPECT_FALSE(Part(1, "UpgradeButton").IsActive());
    EXPECT_EQ(Part(1, "CostBar").Find<Engine::ProgressBar>()->Fraction(), 0.25F);

    app.Click("HeroPanel/CloseButton");
    EXPECT_FALSE(app.Shows("HeroPanel"));
}

TEST_F(HeroesTest, ADragOnACardScrollsWithoutOpeningIt) {
    OpenTab(kAllHeroesReached);
    const Vec2 start = Part(2, "Portrait").Position();
    app.Drag(start, start + Vec2(0, 3));
    app.RunFor(2);
    EXPECT_FALSE(app.Shows("HeroPanel"));

    app.Click(Part(5, "Portrait"));
    EXPECT_EQ(app.Text("HeroPanel/Title"), "Volta");
}

}  // namespace
}  // namespace Dumbwaiter::Home
