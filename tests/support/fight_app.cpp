/*
 * Sets up a fight on small test data and gives tests shortcuts to its shop, grid and enemies. The
 * constructor passes the level and its assets to GameApp as files and skips the tutorials.
 * OpenShop has to come before NextShop, Offer, Own and Spawn, which work on the live scene. Own
 * builds on Offer and then lets the bot drag the piece.
 */
#include "support/fight_app.h"

namespace Testing {
namespace {

using namespace Dumbwaiter;

Files WithTestLevel(const std::string& levelFields, Files files) {
    std::string level = R"(
type: LevelData
Style: levels/cellar/style
ItemPossibilities: levels/cellar/foods
DefaultWaveInGameCurrency: 10
DefaultWaveSoftCurrency: 7
)" + levelFields;
    // Defaults are added only when the caller names no such field, so no key stands twice in the
    // level. The test is a plain text search, so the word counts wherever it occurs in
    // levelFields.
    if (levelFields.find("Waves:") == std::string::npos)
        level += "\nWaves: [test/wave, test/wave, test/wave]";
    if (levelFields.find("Shape:") == std::string::npos) {
        // The zeros in the last column and the last row cut the 6 by 5 shape down to 5 by 4 cells.
        level += "\nShape: [[1,1,1,1,1,0], [1,1,1,1,1,0], [1,1,1,1,1,0], [1,1,1,1,1,0], [0,0,0,0,0,0]]";
    }
    // An entry that is already there is kept, so a caller's file under one of these paths wins
    // over the default.
    files.insert({
        {"data/levels/cellar/level.yaml", level},
        {"data/test/wave.yaml", "{type: WaveData, SubWaves: [{units: [{Enemy: test/weakling, Count: 1}]}]}"},
        {"data/test/weakling.yaml", R"({type: EnemyConfig, Stats: {MaxHealth: 1, Health: 1, Damage: 1},
            MovementSpeed: 6, InGameCurrencyReward: 2, Projectile: projectiles/spit, Body: enemies/fruit_fly})"},
        {"data/test/dummy.yaml",
         R"({type: EnemyConfig, Stats: {MaxHealth: 1e6, Health: 1e6, Damage: 0, AttackRange: 99},
            Projectile: projectiles/spit, Body: enemies/mould})"},
        {"data/difficulty/enemies.yaml",
         "{type: DifficultyData, HealthMultipliers: [1, 2], DamageMultipliers: [1, 3]}"},
        {"data/difficulty/bosses.yaml",
         "{type: DifficultyData, HealthMultipliers: [1], DamageMultipliers: [1]}"},
    });
    return files;
}

}  // namespace

FightApp::FightApp(const std::string& levelFields, Files files)
    : GameApp(WithTestLevel(levelFields, std::move(files))) {
    SkipTutorials();
}

void FightApp::OpenShop() {
    Open("Game");
    if (!bot.WaitForShop(5)) throw std::runtime_error("the first shop did not open");
}

void FightApp::NextShop() {
    bot.Battle();
    if (!bot.WaitForShop(30)) throw std::runtime_error("the next shop did not open");
}

Game::ItemList FightApp::Offer(std::initializer_list<std::string_view> foods) {
    // Rerolling to an empty list clears the tray, so that it holds just the foods added next.
    Tray().ReRollStock(std::span<const int>());
    for (const std::string_view food : foods) Tray().AddItem(&Asset<ItemData>("foods/" + std::string(food)));
    Tray().AlignStock();
    Step(2);
    return Tray().Stock();
}

Game::Item& FightApp::Own(std::string_view food, Vec2i topLeftCell) {
    // This replaces whatever the tray offered, so a test that needs both an owned piece and
    // certain offers calls Own first.
    Game::Item& piece = *Offer({food}).front();
    // Made free before the drag, so the purse neither limits nor pays for it.
    piece.SetFree();
    bot.Place(piece, topLeftCell);
    // The drag goes through the game's own rules and can be refused, for instance over a taken
    // cell, so the outcome is checked.
    if (!piece.IsOnGrid()) throw std::runtime_error("could not place " + std::string(food));
    return piece;
}

Game::Enemy& FightApp::Spawn(Vec2 position, std::string_view enemy) {
    Game::Enemy& spawned = *Game::Enemy::GetFromPool();
    // The enemy comes from a pool, so it is given its config on each spawn.
    spawned.Setup(Asset<EnemyConfig>(enemy));
    spawned.Object().SetPosition({position, 0});
    return spawned;
}

}  // namespace Testing
