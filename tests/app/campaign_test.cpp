/*
 * Plays real runs starting from the home screen, with HomeBot working the menus and Bot the fight,
 * both on one GameApp. Progress is seeded through SaveHandler before a run and read back
 * afterwards from there, from on-screen text or from the live heroes. The calls for a level have a
 * fixed order: heroes are fielded at home, Play opens the level, PlayRun finishes it and Continue
 * leads back.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "support/bot.h"
#include "support/game_app.h"
#include "support/home_bot.h"

namespace Dumbwaiter {
namespace {

using Testing::Bot;
using Testing::HomeBot;
using Tab = HomeBot::Tab;

/// Whether a level can be won is `make balance`'s question; here the heroes are strong enough to see it all.
constexpr int kVeteranLevel = 25;

template <class T>
const T& Shipped(const std::string& path) {
    // The lookup is dereferenced at once, so the path must name a loaded asset of type T.
    return *Engine::AssetLibrary::Get().Find<T>(path);
}

const HeroConfig& Cook(const std::string& name) {
    return Shipped<HeroConfig>("heroes/" + name);
}

struct CampaignTest : testing::Test {
    CampaignTest() {
        app.host.frameTime = 0.08F;
        app.SkipTutorials();
    }

    // Declared first because bot and home take it by reference in their initialisers, and members
    // are built in declaration order.
    Testing::GameApp app;
    Bot bot{app};
    HomeBot home{app};
};

TEST_F(CampaignTest, AWinIsEnjoyedAtHomeAndAllOfItOutlastsARelaunch) {
    for (const char* name : {"basil", "pepper"}) {
        SaveHandler::SetHeroLevel(Cook(name), kVeteranLevel);
        // Marked as seen so that the HeroesTab dot checked after the win speaks for the newly
        // unlocked miso.
        SaveHandler::SetHeroSeen(&Cook(name));
    }
    app.Open("Home");
    home.Play(0);
    ASSERT_TRUE(bot.PlayRun().won);
    bot.Continue();

    EXPECT_EQ(app.Text("NewFeature/Text"), "New Hero: Miso Unlocked!");
    app.RunFor(1);
    EXPECT_EQ(app.Text("LevelName"), "2. The Laundry");
    EXPECT_TRUE(app.Shows("HeroesTab/Dot") && app.Shows("CollectionTab/Dot"));

    // Read before the upgrade spends any of it; after the relaunch the balance must be this less
    // the cost of level 2.
    const int earnings = SaveHandler::SoftCurrency();
    home.Upgrade(Cook("miso"));
    home.Field({&Cook("miso"), &Cook("pepper")});
    home.OpenTab(Tab::Collection);
    const std::size_t foodsFound = app.Object("CollectionScreen/Content").Children().size();
    EXPECT_GE(foodsFound, 3U);
    EXPECT_FALSE(app.Shows("HeroesTab/Dot") || app.Shows("CollectionTab/Dot"));

    app.Launch();
    app.RunFor(1);
    EXPECT_FALSE(app.Shows("HeroesTab/Dot") || app.Shows("CollectionTab/Dot") || app.Shows("NewFeature"));
    EXPECT_EQ(app.Text("LevelName"), "2. The Laundry");
    EXPECT_EQ(app.Text("SoftCurrency/Amount"),
              std::to_string(earnings - Cook("miso").UpgradeCosts->GetCostForLevel(2)));
    home.OpenTab(Tab::Collection);
    EXPECT_EQ(app.Object("CollectionScreen/Content").Children().size(), foodsFound);

    home.Play(0);
    EXPECT_EQ(Game::GameManager::Require().CurrentLevelIndex(), 0);
    // Fatal, as the next lines index the first hero.
    ASSERT_EQ(Game::Hero::Query().size(), 2U);
    EXPECT_EQ(&Game::Hero::Query()[0]->Config(), &Cook("miso"));
    // Miso was fielded first, hence index 0. Damage above the config's own figure shows that the
    // upgrade bought before the relaunch still counts in the fight.
    EXPECT_GT(Game::Hero::Query()[0]->Damage(), Cook("miso").Stats.Damage());
    EXPECT_THAT(app.warnings, testing::IsEmpty());
}

TEST_F(CampaignTest, EveryLevelIsPlayedToItsEndByTheNewestHeroes) {
    app.Open("Home");
    const ConfigManager& config = ConfigManager::Require();
    // Raised before the loop, since a hero unlocked by one win may be fielded in the very next
    // level.
    for (const HeroConfig* hero : config.HeroList) SaveHandler::SetHeroLevel(*hero, kVeteranLevel);
    for (int level = 0; level < std::ssize(config.Levels); ++level) {
        SCOPED_TRACE(config.LevelAt(level).Style->DisplayName);
        // A copy taken afresh for each level, as the last win may have added a hero. Trimming from
        // the front keeps the newest: with two slots, a list of three loses its first.
        HomeBot::Heroes heroes = config.AvailableHeroesList;
        while (heroes.size() > ConfigManager::HeroSlotCount) heroes.erase(heroes.begin());
        home.Field(heroes);

        home.Play(level);
        const Bot::Run run = bot.PlayRun();
        ASSERT_TRUE(run.won);
        EXPECT_GE(run.highestTier, 2);
        // Fatal, because the next turn of the loop plays the level that this win has to open.
        ASSERT_EQ(SaveHandler::GameReachedLevel(), level + 1);
        bot.Continue();
    }
    EXPECT_THAT(app.warnings, testing::IsEmpty());
}

TEST_F(CampaignTest, TheTutorialsLevelIsWonByOneHeroWithoutAnyFood) {
    SaveHandler::EmptyHeroSlot(1);
    Engine::Scene::Get().Load("Game");
    app.Start();
    // Require needs the manager of the running scene, so the override follows Load and Start, and
    // it must land before the bot plays.
    Game::GameManager::Require().OverrideLevel(Shipped<LevelData>("levels/pantry/level"));
    EXPECT_TRUE(Bot(app, Bot::Style::BuysNothing).PlayRun().won);
}

}  // namespace
}  // namespace Dumbwaiter
