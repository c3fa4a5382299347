/*
 * Spawns the enemies of a floor and runs the boss fight. ProcessWave and SpawnSubWave both rely on
 * SpawnGroups, which takes the groups in order and spaces the spawns by waiting. ProcessBossWave
 * changes the music, brings the boss in while the actors are paused, and ends when no enemies are
 * left and the boss is dead.
 */
#include "corvane/essentials/utils/coroutine_util.h"
#include "corvane/screen_management/screen_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/elevator/background_manager.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/game_manager.h"
#include "general/config_manager.h"

namespace Dumbwaiter::Game {
namespace {

/// The boss's file and the share of its health that calls the minions, as the designer wrote both.
std::string MinionsName(const LevelData& level, const WaveData::SubWave& subWave) {
    if (const BossConfig* boss = level.Boss) {
        for (const auto& [threshold, minions] : boss->MinionSpawnByHealthPercent) {
            // Compares addresses, not contents: a sub-wave is recognised only if it is the very
            // one stored in the boss's config, and an equal copy gets the fallback name.
            if (minions && &*minions == &subWave) return fmt::format("{}/{}", boss->Name(), threshold);
        }
    }
    return "minions";
}

}  // namespace

Routine GameManager::ProcessWave(int index) {
    constexpr float kWaveStartVolume = 0.035F;

    const WaveData& wave = *currentLevel->Waves.at(index);
    SettingsConfig::Play(&SettingsConfig::waveStart, Engine::Track::Effects, kWaveStartVolume);
    for (std::size_t i = 0; i < wave.SubWaves.size(); ++i) {
        std::string place = fmt::format("{}/{}", wave.Name(), i);
        co_await SpawnGroups(&wave.SubWaves[i], std::move(place));
        co_await CoroutineUtil::WaitForSeconds(wave.SubWaveInterval);
    }
    co_await CoroutineUtil::WaitForSeconds(currentLevel->WaveInterval);

    // Paid after the last spawn and the pauses, not after the last kill: FightPhase waits for the
    // remaining enemies only once this routine is done.
    GainInGameCurrency(currentLevel->DefaultWaveInGameCurrency);
    collectedSoftCurrency =
        Engine::SaturatingAdd(collectedSoftCurrency, currentLevel->DefaultWaveSoftCurrency);
}

Routine GameManager::SpawnSubWave(const WaveData::SubWave* subWave) {
    return SpawnGroups(subWave, MinionsName(*currentLevel, *subWave));
}

// The text is taken by value because the routine outlives the call that creates it, and a later
// group may still need it for a warning.
Routine GameManager::SpawnGroups(const WaveData::SubWave* subWave, std::string place) {
    for (std::size_t i = 0; i < subWave->units.size(); ++i) {
        const WaveData::SubWave::EnemyGroup& group = subWave->units[i];
        if (!group.Enemy) {
            Engine::Log::Warning("{}/{}/{} Enemy data is not assigned!", currentLevel->Name(), place, i);
            // Skips the group's pauses too, so the next group follows at once.
            continue;
        }
        for (int spawned = 0; spawned < group.Count; ++spawned) {
            SpawnEnemy(*group.Enemy);
            // Also waits after the last one: 3 enemies at an interval of 2 appear at 0, 2 and 4
            // seconds, and the group interval starts at 6.
            co_await CoroutineUtil::WaitForSeconds(group.SpawnInterval);
        }
        co_await CoroutineUtil::WaitForSeconds(subWave->GroupInterval);
    }
}

void GameManager::SpawnEnemy(const EnemyConfig& config) {
    Enemy& enemy = *Enemy::GetFromPool();
    enemy.Setup(config);
    // With a width of 10, a draw of 0.3 shifts the enemy by 3 from the middle of the line.
    const float across = ScreenManager::WorldWidth() * Engine::Random::Range(-0.5F, 0.5F);
    enemy.Object().SetPosition(EnemySpawnPoint->Position() + Vec3(across, 0, 0));
}

Routine GameManager::ProcessBossWave() {
    constexpr float kBossThemeVolume = 0.14F;

    BackgroundManager::Require().TransitionToEndBackground();
    ConfigManager::PauseThemeMusic();
    Engine::SoundManager::Get().Play(
        ConfigManager::Require().SettingsConfig.bossTheme,
        {.track = Engine::Track::Music, .volume = kBossThemeVolume, .loop = true, .id = kBossThemeSoundId});

    const Handle<Boss> boss = Boss::GetFromPool(BossSpawnPoint.Get());
    boss->Setup(*currentLevel->Boss);
    co_await boss->Body.FadeIn();
    // GameLoop set the pause before the camera moved to the boss; until here OnFrame neither steps
    // the actors nor checks for a lost run.
    _pauseUpdate = false;

    while (!Enemy::Query().empty() || boss->IsAlive()) co_await NextFrame{};
    StopBossTheme();
}

// A won boss fight comes here twice, from ProcessBossWave and then from EndGame, and a run lost on
// an earlier floor comes here without the theme having started.
void GameManager::StopBossTheme() {
    Engine::SoundManager::Get().Stop(kBossThemeSoundId);
    ConfigManager::ResumeThemeMusic();
}

}  // namespace Dumbwaiter::Game
