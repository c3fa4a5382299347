/*
 * Binds the game's sound clips to optional config fields and plays them by name on request. Play
 * takes a pointer to member instead of a clip, so a caller can name a sound without holding the
 * config. The purchase cue goes through Play with a fixed volume, while the two haptic cues bypass
 * it and send fixed values to the haptics service.
 */
#include "general/settings_config.h"

#include "engine/services/haptics.h"
#include "general/config_manager.h"

namespace Dumbwaiter {

void SettingsConfig::Describe(Fields& fields) {
    fields.Optional("gameTheme", gameTheme);
    fields.Optional("buttonClick", buttonClick);
    fields.Optional("popupOpen", popupOpen);
    fields.Optional("purchaseComplete", purchaseComplete);
    fields.Optional("purchaseFail", purchaseFail);
    fields.Optional("elevatorMove", elevatorMove);
    fields.Optional("waveStart", waveStart);
    fields.Optional("bossHit", bossHit);
    fields.Optional("basicHit", basicHit);
    fields.Optional("basicDeath", basicDeath);
    fields.Optional("heroDeath", heroDeath);
    fields.Optional("bossTheme", bossTheme);
    fields.Optional("explosionEffect", explosionEffect);
    fields.Optional("upgradeButton", upgradeButton);
    fields.Optional("placeItem", placeItem);
    fields.Optional("winGame", winGame);
    fields.Optional("loseGame", loseGame);
}

void SettingsConfig::Play(Clip SettingsConfig::*clip, Engine::Track track, float volume) {
    // The member is resolved against the shared config at each call, so the config must be
    // available before the first sound is played.
    Engine::SoundManager::Get().Play(ConfigManager::Require().SettingsConfig.*clip,
                                     {.track = track, .volume = volume});
}

void SettingsConfig::ButtonHaptic() {
    Engine::Haptics::Get().PlayEmphasis(0.05F, 0.05F);
}

void SettingsConfig::GeneralHaptic() {
    Engine::Haptics::Get().PlayEmphasis(0.025F, 0.1F);
}

void SettingsConfig::PurchaseSound(bool success) {
    constexpr float kVolume = 0.075F;
    // Both outcomes share one track and volume: PurchaseSound(false) plays purchaseFail at 0.075.
    Play(success ? &SettingsConfig::purchaseComplete : &SettingsConfig::purchaseFail, Engine::Track::Effects,
         kVolume);
}

}  // namespace Dumbwaiter
