/*
 * Opens and closes the settings pop-up, stops time with it, and flips the sound and haptic
 * settings. The engine's services hold the states: a toggle changes the service first, then
 * CheckSound or CheckHaptic redraws the switches from it. OnFirstFrame connects the controls that
 * are present.
 */
#include "general/settings/settings_controller.h"

#include "engine/core/time.h"
#include "engine/services/haptics.h"
#include "engine/services/publisher.h"
#include "general/interface_sound.h"
#include "general/running_fight.h"

namespace Dumbwaiter {

using Engine::Track;

void SettingsController::Describe(Fields& fields) {
    fields.Optional("exitButton", exitButton);
    fields.Optional("settingsAnimation", settingsAnimation);
    fields.Optional("privacyPolicyButton", privacyPolicyButton);
    fields.Optional("returnToMenuButton", returnToMenuButton);
    fields.Optional("backButton", backButton);
    fields.Optional("settingsPanel", settingsPanel);
    fields.Optional("musicSetting", musicSetting);
    fields.Optional("sfxSetting", sfxSetting);
    fields.Optional("hapticSetting", hapticSetting);
    fields.Optional("inGameQuitButtons", inGameQuitButtons);
}

void SettingsController::ShowSettings() {
    if (inGameQuitButtons) inGameQuitButtons->SetActive(IsActiveScene(kGameScene));
    Object().SetActive(true);
    if (settingsAnimation) settingsAnimation->Restart();
    PlayInterfaceSound(&SettingsConfig::popupOpen);
    Engine::Time::SetScale(0);
}

void SettingsController::CloseSettings() {
    Object().SetActive(false);
    Engine::Time::SetScale(1);
}

void SettingsController::ReturnToMenu() {
    if (RunningFight* fight = RunningFight::Current()) fight->EndGame(false);
    // Hidden directly, because CloseSettings would set time running again behind the end panel.
    // Outside the fight scene there is no run to end, and this is all that happens.
    Object().SetActive(false);
}

void SettingsController::ToggleSetting(Track track) {
    Engine::SoundManager& sounds = Engine::SoundManager::Get();
    sounds.SetMuted(track, !sounds.IsMuted(track));
    CheckSound();
    PlayInterfaceSound(&SettingsConfig::buttonClick);
}

void SettingsController::ToggleHaptic() {
    Engine::Haptics& haptics = Engine::Haptics::Get();
    haptics.enabled = !haptics.enabled;
    CheckHaptic();
    PlayInterfaceSound(&SettingsConfig::buttonClick);
}

void SettingsController::CheckSound() {
    Engine::SoundManager& sounds = Engine::SoundManager::Get();
    if (musicSetting) musicSetting->SetActive(!sounds.IsMuted(Track::Music));
    // One switch stands for two tracks and shows as on only while neither is muted.
    if (sfxSetting)
        sfxSetting->SetActive(!sounds.IsMuted(Track::Effects) && !sounds.IsMuted(Track::Interface));
    // OnFirstFrame comes through here too, so the settings are also saved once at the start.
    sounds.SaveSettings();
}

void SettingsController::CheckHaptic() {
    if (hapticSetting) hapticSetting->SetActive(Engine::Haptics::Get().enabled);
}

void SettingsController::OnCreate() {
    // Two fingers can tap Play and the gear in one frame, and the next scene must not begin paused.
    Engine::Scene::Get().onUnloading.Subscribe(*this, [this] {
        // Without this test every unloading would set the time scale to 1, even with the panel
        // closed.
        if (Object().IsActive()) CloseSettings();
    });
}

void SettingsController::OnFirstFrame() {
    Bind(returnToMenuButton, [this] { ReturnToMenu(); });
    Bind(backButton, [this] { CloseSettings(); });
    Bind(musicSetting, [this] { ToggleSetting(Track::Music); });
    Bind(sfxSetting, [this] { ToggleSetting(Track::Effects); });
    Bind(hapticSetting, [this] { ToggleHaptic(); });
    Bind(privacyPolicyButton, Engine::Publisher::ShowPrivacyScreen);
    // Closes the panel as the back button does, but with a click sound.
    Bind(exitButton, [this] {
        PlayInterfaceSound(&SettingsConfig::buttonClick);
        CloseSettings();
    });
    // The switches keep no state of their own, so they have to be filled from the services before
    // the first click.
    CheckSound();
    CheckHaptic();
}

void SettingsController::Bind(const Handle<Engine::Button>& button, Event<>::Callback action) {
    // An absent control is skipped here, so the calls in OnFirstFrame need no tests of their own.
    // The subscription is made with this component as its owner.
    if (button) button->onClick.Subscribe(*this, std::move(action));
}

void SettingsController::Bind(const Handle<SettingToggle>& toggle, Event<>::Callback action) {
    if (toggle) toggle->AddListener(*this, std::move(action));
}

}  // namespace Dumbwaiter
