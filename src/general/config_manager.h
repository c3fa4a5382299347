#pragma once

#include <vector>

#include "corvane/essentials/base/singleton.h"
#include "data/heroes/hero_config.h"
#include "data/levels/level_data.h"
#include "general/settings_config.h"

namespace Dumbwaiter {

/// The designer data that both scenes read. It outlives scenes, and starts the theme music once.
class ConfigManager final : public Singleton<ConfigManager> {
public:
    static constexpr int HeroSlotCount = 4;
    static constexpr int kThemeSoundId = 777;

    void Describe(Fields& fields) override;

    /// Null for an empty slot, and for one that names no listed hero.
    const HeroConfig* GetHeroBySlot(int i) const;
    /// The list repeats without end.
    const LevelData& LevelAt(int levelIndex) const { return *Levels.at(levelIndex % Levels.size()); }

    static void PauseThemeMusic();
    static void ResumeThemeMusic();

    const DifficultyData* Difficulty = nullptr;
    const DifficultyData* BossDifficulty = nullptr;
    Dumbwaiter::SettingsConfig SettingsConfig;
    std::vector<const LevelData*> Levels;
    std::vector<const ItemData*> ItemList;
    std::vector<const HeroConfig*> HeroList;
    /// Those unlocked at the reached level; the home screen refills it.
    std::vector<const HeroConfig*> AvailableHeroesList;
    /// For a price that the player cannot pay.
    Color TextRed{1, 0, 0, 1};
    Color DefaultDamageTakenColor{1, 0, 0, 1};
    Color CriticalDamageTakenColor{1, 0.5F, 0, 1};

private:
    bool DontDestroy() const override { return true; }
    void OnAwake() override;
};

}  // namespace Dumbwaiter
