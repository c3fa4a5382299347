#pragma once

#include "corvane/essentials/base/singleton.h"
#include "data/levels/level_data.h"
#include "engine/navigation/nav_agent.h"
#include "general/running_fight.h"

namespace Dumbwaiter::Game {

/// Drives one run: sets the fight up, plays its floors and its boss, steps the actors and keeps the purse.
/// Its sources are game_manager.cpp and its siblings _waves, _views and _currency.
class GameManager final : public Singleton<GameManager>, public RunningFight {
public:
    static constexpr int kBossThemeSoundId = 666;

    void Describe(Fields& fields) override;

    /// Plays `level` instead of the saved one; it must come before the scene's second frame.
    void OverrideLevel(const LevelData& level);
    void EndGame(bool isVictory) override;
    /// Spawns without sound or reward. The sub-wave must outlive the routine.
    Routine SpawnSubWave(const WaveData::SubWave* subWave);
    static void PrintQueryCounts();

    /// Only from its first frame on.
    const LevelData& CurrentLevel() const { return *currentLevel; }
    /// As saved, so it goes on growing when the level list repeats.
    int CurrentLevelIndex() const { return currentLevelIndex; }
    /// Also the number of floors cleared.
    int CurrentWaveIndex() const { return currentWaveIndex; }
    bool IsLevelOverriden() const { return isLevelOverriden; }
    bool IsGameStarted() const { return isGameStarted; }
    /// While a floor waits for the player to close the tray.
    bool IsShopOpen() const { return isShopOpen; }
    bool IsGameOver() const { return isGameOver; }

    /// Never negative.
    int InGameCurrency() const override { return inGameCurrency; }
    /// All gains; spending does not lower it.
    int CollectedInGameCurrencyThisRun() const { return collectedInGameCurrency; }
    /// Paid out when the run ends.
    int CollectedSoftCurrencyThisRun() const { return collectedSoftCurrency; }
    void SetInGameCurrency(int amount);
    void GainInGameCurrency(int amount);
    /// A refusal always plays the failure sound.
    bool TrySpendInGameCurrency(int amount, bool playSuccessfulSound);
    static void UpdateCurrencyUI();

    /// Once, with whether the run was won.
    Event<bool> OnGameOver;
    Event<> OnInGameCurrencyChanged;

    Handle<Engine::NavGraph> Pathfinding;
    /// The middle of the line, as wide as the screen, on which enemies appear.
    Handle<SceneObject> EnemySpawnPoint;
    Handle<SceneObject> BossSpawnPoint;
    /// Carried by the camera, which the boss view moves until this meets the grid's bottom edge.
    Handle<SceneObject> BossFightCamPoint;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine SetUp();
    void BuildElevator();
    Routine StartGame();
    Routine GameLoop();
    Routine ShopPhase();
    Routine FightPhase();
    int WaveCount() const { return static_cast<int>(currentLevel->Waves.size()); }

    Routine ProcessWave(int index);
    /// `place` tells a designer where the sub-wave is written.
    Routine SpawnGroups(const WaveData::SubWave* subWave, std::string place);
    void SpawnEnemy(const EnemyConfig& config);
    Routine ProcessBossWave();
    static void StopBossTheme();

    Routine ViewShop();
    Routine ViewFight();
    Routine ViewBossFight();
    Tween ChangeView(const Tween& cameraMove, float zoom, float backgroundSpeed);

    float shopBgSpeed = 1;
    float fightBgSpeed = 2;

    const LevelData* currentLevel = nullptr;
    int currentLevelIndex = 0;
    int currentWaveIndex = 0;
    int inGameCurrency = 0;
    int collectedInGameCurrency = 0;
    int collectedSoftCurrency = 0;
    float _zoom = 1;
    /// The actors stand still during the boss's entrance.
    bool _pauseUpdate = false;
    bool isLevelOverriden = false;
    bool isGameStarted = false;
    bool isShopOpen = false;
    bool isGameOver = false;
};

}  // namespace Dumbwaiter::Game
