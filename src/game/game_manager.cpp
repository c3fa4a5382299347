#include "game/game_manager.h"

#include "corvane/essentials/utils/coroutine_util.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "game/elevator/background_manager.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/hero_manager.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"
#include "game/ui/ui_manager.h"
#include "general/config_manager.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Game {
namespace {

void ProcessAll(const auto& actors) {
    for (const auto& actor : actors) actor->Process(Engine::Time::Delta());
}

void RemoveMarked(const auto& actors) {
    for (const auto& actor : actors) {
        if (actor->MarkedForRemoval()) actor->Remove();
    }
}

}  // namespace

void GameManager::Describe(Fields& fields) {
    fields.Optional("shopBgSpeed", shopBgSpeed);
    fields.Optional("fightBgSpeed", fightBgSpeed);
    fields.Required("Pathfinding", Pathfinding);
    fields.Required("EnemySpawnPoint", EnemySpawnPoint);
    fields.Required("BossSpawnPoint", BossSpawnPoint);
    fields.Required("BossFightCamPoint", BossFightCamPoint);
}

void GameManager::OverrideLevel(const LevelData& level) {
    currentLevel = &level;
    isLevelOverriden = true;
}

void GameManager::OnFirstFrame() {
    StartRoutine(SetUp());
}

Routine GameManager::SetUp() {
    if (!isLevelOverriden) {
        currentLevelIndex = SaveHandler::GameCurrentLevel();
        currentLevel = &ConfigManager::Require().LevelAt(currentLevelIndex);
    }
    // The lift is built over a few frames, as a phone's frame that did all of it would be long. The shaft is
    // the largest picture of a run: it decodes in the scene's first frame, on a thread or here, and is drawn
    // from the next. The cabin and the heroes come after it, then the hidden tray in two steps, with the
    // lift's sound that the shop plays as it opens got ready meanwhile, and the shop after them.
    const LevelStyle& style = *currentLevel->Style;
    if (style.SeamlessBackground) Engine::RenderSystem::Get().Preload(*style.SeamlessBackground);
    Hero::Query().clear();
    Enemy::Query().clear();
    Boss::Query().clear();
    ObjectPooler::Require().Initialize();
    co_await NextFrame{};

    BackgroundManager::Require().Setup(style.SeamlessBackground, style.EndBackground);
    co_await NextFrame{};
    BuildElevator();
    co_await NextFrame{};
    StockManager& tray = StockManager::Require();
    tray.Initialize();
    Engine::SoundManager::Get().PrepareNow(ConfigManager::Require().SettingsConfig.elevatorMove);
    co_await NextFrame{};
    tray.UpdateItemPossibilities(*currentLevel->ItemPossibilities);
    tray.Hide();
    co_await NextFrame{};
    StartRoutine(StartGame());
    isGameStarted = true;
}

void GameManager::BuildElevator() {
    GridManager::Require().Initialize();

    std::array<const HeroConfig*, ConfigManager::HeroSlotCount> lineUp{};
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot)
        lineUp[slot] = ConfigManager::Require().GetHeroBySlot(slot);
    HeroManager::Require().Initialize();
    HeroManager::Require().SpawnHero(lineUp);
}

Routine GameManager::StartGame() {
    collectedSoftCurrency = 0;
    isGameOver = false;
    co_await GameLoop();
}

Routine GameManager::GameLoop() {
    for (currentWaveIndex = 0; currentWaveIndex < WaveCount(); ++currentWaveIndex) {
        co_await ShopPhase();
        co_await FightPhase();
    }
    if (currentLevel->Boss) {
        _pauseUpdate = true;
        co_await ViewBossFight();
        Pathfinding->Scan();
        co_await ProcessBossWave();
    }
    EndGame(true);
}

Routine GameManager::ShopPhase() {
    constexpr float kElevatorVolume = 0.045F;

    GridManager& grid = GridManager::Require();
    grid.LockItems(false);
    UI::UIManager::Require().SetWaveText(currentWaveIndex + 1, WaveCount());
    SettingsConfig::Play(&SettingsConfig::elevatorMove, Engine::Track::Effects, kElevatorVolume);
    grid.ShowTiles(true);
    grid.StopAnimateItems();
    co_await ViewShop();

    if (currentWaveIndex == 0) StockManager::Require().SetItemsFree();
    isShopOpen = true;
    co_await CoroutineUtil::WaitWhile([] { return StockManager::Require().Object().IsActiveSelf(); });
    isShopOpen = false;
}

Routine GameManager::FightPhase() {
    GridManager& grid = GridManager::Require();
    grid.ShowTiles(false);
    grid.LockItems(true);
    grid.AnimateItems();
    HeroManager::Require().CheckBoosts();
    co_await ViewFight();

    Pathfinding->Scan();
    co_await ProcessWave(currentWaveIndex);
    co_await CoroutineUtil::WaitWhile([] { return !Enemy::Query().empty(); });
    co_await CoroutineUtil::WaitFor600MilliSeconds;
}

void GameManager::OnFrame() {
    if (!isGameStarted || _pauseUpdate) return;

    // Copies: whoever is spawned meanwhile waits for the next frame.
    const Hero::Registry heroes = Hero::Query();
    const Enemy::Registry enemies = Enemy::Query();
    const Boss::Registry bosses = Boss::Query();
    ProcessAll(heroes);
    ProcessAll(bosses);
    ProcessAll(enemies);
    RemoveMarked(bosses);
    RemoveMarked(enemies);
    RemoveMarked(heroes);

    if (Hero::Query().empty()) EndGame(false);
}

void GameManager::EndGame(bool isVictory) {
    if (std::exchange(isGameOver, true)) return;
    StopAllRoutines();
    // The routine that would have done this may just have been stopped.
    StopBossTheme();
    UI::UIManager::Require().EndGameController->ShowEndGame(isVictory, collectedSoftCurrency);
    OnGameOver.Raise(isVictory);
}

void GameManager::PrintQueryCounts() {
    Engine::Log::Info("Hero Count: {}", Hero::Query().size());
    Engine::Log::Info("Enemy Count: {}", Enemy::Query().size());
}

}  // namespace Dumbwaiter::Game
