/*
 * Declares which designer data has to be filled in, finds the hero saved in a slot, and controls
 * the theme music. The slot lookup matches the key from the save against the hero list. The music
 * calls share one sound id, so pausing and resuming reach the sound that OnAwake starts.
 */
#include "general/config_manager.h"

#include "general/save_handler.h"

namespace Dumbwaiter {

void ConfigManager::Describe(Fields& fields) {
    fields.Required("Difficulty", Difficulty);
    fields.Required("BossDifficulty", BossDifficulty);
    fields.Optional("SettingsConfig", SettingsConfig);
    fields.Required("Levels", Levels);
    fields.Optional("ItemList", ItemList);
    fields.Required("HeroList", HeroList);
    fields.Optional("TextRed", TextRed);
    fields.Optional("DefaultDamageTakenColor", DefaultDamageTakenColor);
    fields.Optional("CriticalDamageTakenColor", CriticalDamageTakenColor);
    // LevelAt takes its index modulo the list's size, so an empty list would mean a division by
    // zero.
    fields.Check("Levels", "needs at least one level", [this] { return !Levels.empty(); });
}

const HeroConfig* ConfigManager::GetHeroBySlot(int i) const {
    const auto saveKey = SaveHandler::GetHeroSlot(i);
    for (const HeroConfig* hero : HeroList) {
        // The saved key is an optional; when it holds nothing it equals no hero's key, and the
        // search ends in null.
        if (hero->SaveKey == saveKey) return hero;
    }
    return nullptr;
}

void ConfigManager::PauseThemeMusic() {
    Engine::SoundManager::Get().Pause(kThemeSoundId);
}

void ConfigManager::ResumeThemeMusic() {
    Engine::SoundManager::Get().Resume(kThemeSoundId);
}

void ConfigManager::OnAwake() {
    constexpr float kThemeVolume = 0.02F;
    ResumeThemeMusic();
    Engine::SoundManager::Get().Play(SettingsConfig.gameTheme, {.track = Engine::Track::Music,
                                                                .volume = kThemeVolume,
                                                                .loop = true,
                                                                .id = kThemeSoundId,
                                                                .persistent = true});
}

}  // namespace Dumbwaiter
