#include "support/home_bot.h"

#include "engine/assets/asset_library.h"
#include "home/home_app.h"

namespace Dumbwaiter {
namespace {

using testing::HasSubstr;
using Testing::HomeApp;
using Testing::HomeBot;

constexpr int kAllHeroesReached = 20;

/// The shipped heroes and `extra` more after them, each a hero as a designer adds one.
Testing::Files Roster(int extra, int unlockAtStage = 1) {
    std::string names;
    Testing::Files files;
    for (int hero = 1; hero <= extra; ++hero) {
        const std::string key = "Sage" + std::to_string(hero);
        names += ", heroes/" + key;
        files["data/heroes/" + key + ".yaml"] = "type: HeroConfig\nSaveKey: " + key +
                                                "\nDisplayName: " + key +
                                                "\nUnlockAtStage: " + std::to_string(unlockAtStage) + R"(
Stats: {MaxHealth: 110, Health: 110, Damage: 22, AttackSpeed: 0.6, AttackRange: 9}
Projectile: projectiles/tomato
Icon: heroes/pepper_icon
Head: heroes/basil_head
Body: heroes/miso_body
LeftHand: heroes/pepper_left_hand
RightHand: heroes/pepper_right_hand
UpgradeCosts: upgrades/costs
UpgradeValues:
  - {Type: Health, Values: upgrades/basil_health}
  - {Type: Damage, Values: upgrades/basil_damage}
)";
    }
    files.merge(HomeApp::Edited("templates/managers.yaml", "heroes/volta", "heroes/volta" + names));
    return files;
}

/// As many heroes as a designer may add: the list grows past the screen, and the newest cards lie far below.
struct HomeBotRosterTest : testing::TestWithParam<int> {};

TEST_P(HomeBotRosterTest, FieldsAndUpgradesHeroesWhereverTheListPutsThem) {
    Testing::GameApp app(Roster(GetParam()));
    app.SkipTutorials();
    SaveHandler::SetGameReachedLevel(kAllHeroesReached);
    app.Open("Home");
    HomeBot home(app);

    const HomeBot::Heroes& all = ConfigManager::Require().AvailableHeroesList;
    ASSERT_EQ(all.back()->SaveKey, "Sage" + std::to_string(GetParam()));
    const HomeBot::Heroes newest(all.rbegin(), all.rbegin() + ConfigManager::HeroSlotCount);
    home.Field(newest);
    EXPECT_TRUE(std::ranges::is_permutation(HomeBot::LineUp(), newest));

    // The line-up now leads the list, so the first of the rest lies at its foot.
    SaveHandler::SetSoftCurrency(1000);
    home.Upgrade(*all.front());
    home.Upgrade(*all.back());
    EXPECT_EQ(SaveHandler::GetHeroLevel(*all.front()), 2);
    EXPECT_EQ(SaveHandler::GetHeroLevel(*all.back()), 2);
}

INSTANTIATE_TEST_SUITE_P(ExtraHeroes, HomeBotRosterTest, testing::Values(1, 2, 7));

TEST(HomeBotTest, SaysWhichHeroItCannotReachAndWhy) {
    const struct {
        Testing::Files files;
        std::string why;
    } cases[] = {
        {Roster(1, kAllHeroesReached + 1),
         "the card of Sage1: the Heroes tab lists only the heroes unlocked"},
        {[] {
             Testing::Files files = Roster(1);
             files.merge(
                 HomeApp::Edited("templates/home/list_screen.yaml", "vertical: true", "vertical: false"));
             return files;
         }(),
         "the card of Sage1 into view: a pull did not move the list"},
    };
    for (const auto& c : cases) {
        Testing::GameApp app(c.files);
        app.SkipTutorials();
        SaveHandler::SetGameReachedLevel(kAllHeroesReached);
        app.Open("Home");
        HomeBot home(app);
        const auto* sage = Engine::AssetLibrary::Get().Find<HeroConfig>("heroes/Sage1");
        try {
            home.Field(HomeBot::Heroes{sage});
            ADD_FAILURE() << "Sage1 was fielded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.why));
        }
    }
}

}  // namespace
}  // namespace Dumbwaiter
