#include <climits>

#include <gmock/gmock.h>

#include "corvane/screen_management/screen_manager.h"
#include "engine/core/time.h"
#include "game/entity_system/enemies/boss.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "support/fight_app.h"

namespace Dumbwaiter::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Testing::FightApp;
using testing::HasSubstr;

Testing::Files BossWith(const std::string& fields) {
    return {{"data/test/boss.yaml", R"(
type: BossConfig
Stats: {MaxHealth: 1e5, Health: 1e5, Damage: 0}
Projectile: projectiles/cheese
Body: bosses/rat_king
Trinket: bosses/rat_king_trinket
)" + fields}};
}

constexpr const char* kBossAtOnce = "Waves: []\nBoss: test/boss";

TEST(RunTest, AVictoryPaysOutAndUnlocksTheNextLevel) {
    FightApp app;
    SaveHandler::SetSoftCurrency(100);
    app.Open("Game");
    EXPECT_TRUE(app.bot.PlayRun().won);
    EXPECT_EQ(app.Text("EndPanel/Title"), "Success!");
    EXPECT_THAT(app.Text("FloorsSurvived"), HasSubstr(">3<"));
    EXPECT_EQ(app.Text("Rewards/Amount"), "x21");
    EXPECT_EQ(Engine::Time::Scale(), 0);

    app.bot.Continue();
    EXPECT_EQ(Engine::Scene::Get().Name(), "Home");
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(app.host.TimesPlayed("game_theme"), 1);
    EXPECT_THAT(app.warnings, ElementsAre());
    app.Boot();
    EXPECT_EQ(SaveHandler::SoftCurrency(), 121);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 1);
}

TEST(RunTest, ADefeatIsReportedAsOneAndKeepsItsEarnings) {
    FightApp app(
        "Waves: [test/wave, test/doom]",
        {{"data/test/doom.yaml",
          "{type: WaveData, SubWaves: [{units: [{Count: 1}, {Enemy: test/ogre, Count: 2}]}]}"},
         {"data/test/ogre.yaml", R"({type: EnemyConfig, Stats: {MaxHealth: 1e6, Health: 1e6, Damage: 500},
                      MovementSpeed: 5, Projectile: projectiles/bone, Body: enemies/rat})"}});
    SaveHandler::SetSoftCurrency(INT_MAX - 10);
    std::vector<std::string> log;
    const Engine::Lifetime listener;
    Engine::Log::OnMessage().Subscribe(
        listener, [&](auto /*level*/, std::string_view line) { log.emplace_back(line); });

    app.Open("Game");
    const Testing::Bot::Run run = app.bot.PlayRun();
    EXPECT_TRUE(run.ended && !run.won);
    EXPECT_EQ(run.floorsCleared, 1);
    EXPECT_EQ(app.Text("EndPanel/Title"), "Game Over!");
    EXPECT_THAT(log, Contains(HasSubstr("complete=false")));
    EXPECT_THAT(app.warnings, ElementsAre("level/doom/0/0 Enemy data is not assigned!"));

    app.Fight().EndGame(true);
    EXPECT_EQ(SaveHandler::SoftCurrency(), INT_MAX);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 0);
}

/// The frame of each spawn from the battle on, counted from the first; each frame's count is that of its
/// spawns.
std::vector<std::int64_t> SpawnFrames(FightApp& app, std::size_t count) {
    app.OpenShop();
    app.bot.Battle();
    std::vector<std::int64_t> spawns;
    for (int frame = 0; frame < 400 && spawns.size() < count; ++frame) {
        while (Enemy::Query().size() > spawns.size()) spawns.push_back(Engine::Time::FrameCount());
        app.Step();
    }
    app.RunFor(2);
    EXPECT_EQ(Enemy::Query().size(), count);
    const std::int64_t first = spawns.empty() ? 0 : spawns.front();
    for (std::int64_t& spawn : spawns) spawn -= first;
    return spawns;
}

TEST(RunTest, EnemiesComeOnTheFirstFrameThatTheirIntervalsReach) {
    FightApp app("Waves: [test/trio]",
                 {{"data/test/trio.yaml", R"({type: WaveData, SubWaves: [{GroupInterval: 2,
        units: [{Enemy: test/dummy, Count: 3, SpawnInterval: 1}, {Enemy: test/dummy, Count: 1}]}]})"}});
    EXPECT_THAT(SpawnFrames(app, 4), ElementsAre(0, 60, 120, 300));
}

TEST(RunTest, ACountOfZeroOrLessSpawnsNoneAndAPauseOfZeroOrLessTakesNoFrame) {
    FightApp app("Waves: [test/rush]\nWaveInterval: -1", {{"data/test/rush.yaml", R"(type: WaveData
SubWaveInterval: -1
SubWaves:
  - GroupInterval: -0.5
    units:
      - {Enemy: test/dummy, Count: -2, SpawnInterval: 1}
      - {Enemy: test/dummy, Count: 0, SpawnInterval: 1}
      - {Enemy: test/dummy, Count: 3, SpawnInterval: -1}
  - units: [{Enemy: test/dummy, Count: 2, SpawnInterval: -3}])"}});
    EXPECT_THAT(SpawnFrames(app, 5), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(app.warnings, ElementsAre());
}

TEST(RunTest, LevelsRepeatWhileTheirDifficultyGoesOnGrowing) {
    FightApp app;
    app.Open("Home");
    const int levelCount = static_cast<int>(ConfigManager::Require().Levels.size());
    SaveHandler::SetGameCurrentLevel(2 * levelCount);
    SaveHandler::SetGameReachedLevel(3 * levelCount);
    app.OpenShop();
    EXPECT_EQ(&app.Fight().CurrentLevel(), ConfigManager::Require().Levels[0]);
    EXPECT_EQ(app.Spawn({0, 40}, "test/weakling").Health(), 1 + 0.25F * static_cast<float>(levelCount));
    app.Fight().EndGame(true);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 3 * levelCount);
}

TEST(RunTest, TheSameSeedGivesTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        Testing::GameApp app({}, seed);
        app.SkipTutorials();
        app.Open("Game");
        std::string healthLog;
        const Engine::Lifetime listener;
        Engine::Log::OnMessage().Subscribe(listener, [&](auto /*level*/, std::string_view line) {
            healthLog += std::to_string(Engine::Time::FrameCount()).append(line);
        });
        Testing::Bot(app).PlayRun(30);
        return healthLog;
    };
    const std::string first = play(3);
    EXPECT_EQ(play(3), first);
    EXPECT_NE(play(4), first);
}

TEST(BossTest, GivingUpDuringTheBossFightBringsTheThemeBack) {
    FightApp app(kBossAtOnce, BossWith(""));
    app.Open("Game");
    app.RunFor(3);
    const Engine::SoundManager& sounds = Engine::SoundManager::Get();
    EXPECT_TRUE(sounds.IsPlaying(666) && !sounds.IsPlaying(777));

    for (const char* button : {"SettingsButton", "GiveUpButton"}) {
        app.Tap(app.Object(button));
        app.RunFor(1);
    }
    EXPECT_TRUE(app.Fight().IsGameOver());
    EXPECT_TRUE(!sounds.IsPlaying(666) && sounds.IsPlaying(777));
}

TEST(EndPanelTest, ReplacesSettingsThatOpenedAsTheRunEnded) {
    FightApp app;
    app.OpenShop();
    app.Tap(app.Object("SettingsButton"));
    ASSERT_TRUE(app.Object("SettingsPanel").IsActive());
    app.Fight().EndGame(true);
    EXPECT_FALSE(app.Object("SettingsPanel").IsActive());
    EXPECT_EQ(Engine::Time::Scale(), 0);
}

TEST(BossTest, EachThresholdCallsOnceAndMinionsOutliveTheBoss) {
    FightApp app(kBossAtOnce, BossWith(R"(
MinionSpawnByHealthPercent:
  keyData: [0.9, 0.75, 0.5, 0.25]
  valueData:
    - null
    - units: [{Enemy: test/dummy, Count: 1}]
    - units: [{Enemy: test/dummy, Count: 2}]
    - units: [{Enemy: test/dummy, Count: 4}])"));
    app.Open("Game");
    ASSERT_TRUE(app.RunUntil([] { return !Boss::Query().empty(); }));
    Boss& boss = *Boss::Query().front();
    // Exactly onto a threshold, a little further, then across two at once, then dead.
    for (const auto& [damage, minions] : {std::pair(25'000, 1), {1'000, 1}, {60'000, 3}, {50'000, 3}}) {
        boss.TakeDamage(static_cast<float>(damage), false);
        EXPECT_EQ(Enemy::Query().size(), minions);
    }
    app.RunFor(3);
    EXPECT_FALSE(app.Fight().IsGameOver());
    for (const Handle<Enemy>& minion : Enemy::Query()) minion->Die();
    app.Step(2);
    EXPECT_EQ(app.Text("EndPanel/Title"), "Success!");
}

TEST(BossTest, MinionsWithoutEnemyDataAreNamedByTheirThreshold) {
    FightApp app(kBossAtOnce, BossWith(R"(
MinionSpawnByHealthPercent:
  keyData: [0.75, 0.5]
  valueData:
    - units: [{Enemy: test/dummy, Count: 1}]
    - units: [{Enemy: test/dummy, Count: 1}, {Count: 2}])"));
    app.Open("Game");
    ASSERT_TRUE(app.RunUntil([] { return !Boss::Query().empty(); }));
    for (const float damage : {30'000, 20'000}) Boss::Query().front()->TakeDamage(damage, false);
    app.Step();
    EXPECT_THAT(app.warnings, ElementsAre("level/boss/0.5/1 Enemy data is not assigned!"));
}

TEST(BossTest, ItChoosesItsTargetByItsPriority) {
    for (const auto& [priority, expected] :
         {std::pair("LowestHealth", 1), {"HighestHealth", 0}, {"Strongest", 1}, {"Weakest", 0}}) {
        FightApp app(kBossAtOnce, BossWith(std::string("TargetPriority: ") + priority));
        app.Open("Game");
        app.Hero(1).SetHealth(5);
        app.Hero(1).SetDamage(100);
        app.RunFor(2.5F);
        EXPECT_EQ(Boss::Query().front()->Target(), &app.Hero(expected)) << priority;
    }
}

TEST(BossTest, ItsTrinketPumpsUpAndShrinksAgainWithEveryShot) {
    FightApp app(kBossAtOnce, BossWith(""));
    app.Open("Game");
    ASSERT_TRUE(app.RunUntil([] { return !Boss::Query().empty(); }));
    const SceneObject& trinket = Boss::Query().front()->Body.Trinket->Object();
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_TRUE(app.RunUntil([&] { return trinket.LocalScale().x < 0.87F; }, 4));
        EXPECT_TRUE(app.RunUntil([&] { return trinket.LocalScale().x >= 1; }, 1));
    }
}

TEST(BackgroundTest, TheShaftCoversTheViewUntilItsEndStopsUnderTheLift) {
    FightApp app("Waves: [test/wave]\nBoss: test/boss", BossWith(""));
    app.host.Resize({900, 1200});
    app.host.frameTime = 0.05F;
    app.OpenShop();
    std::vector<Engine::SpriteRenderer*> pictures;
    for (int i = 0; i < 6; ++i)
        pictures.push_back(&app.Get<Engine::SpriteRenderer>("Shaft " + std::to_string(i)));
    const auto showsAGap = [&] {
        const Engine::Rect view = ScreenManager::Camera().VisibleArea();
        std::ranges::sort(pictures, {}, [](const auto* picture) { return picture->WorldBounds().min.y; });
        float coveredUpTo = view.min.y;
        for (const auto* picture : pictures) {
            const Engine::Rect bounds = picture->WorldBounds();
            if (bounds.min.y < coveredUpTo + 0.001F && bounds.size.x >= view.size.x)
                coveredUpTo = std::max(coveredUpTo, bounds.Max().y);
        }
        return coveredUpTo < view.Max().y;
    };
    EXPECT_FALSE(app.RunUntil(showsAGap, 12));
    app.bot.Battle();
    EXPECT_FALSE(app.RunUntil(showsAGap, 25));

    const auto end = std::ranges::find(pictures, app.Fight().CurrentLevel().Style->EndBackground,
                                       &Engine::SpriteRenderer::sprite);
    ASSERT_NE(end, pictures.end());
    EXPECT_NEAR((*end)->Object().Position().y, -8.48, 0.2);
    EXPECT_NEAR(app.Fight().BossFightCamPoint->Position().y, app.Grid().BottomPosition(), 1e-3);
}

}  // namespace

}  // namespace Dumbwaiter::Game
