#pragma once

#include "engine/audio/play_options.h"
#include "engine/tween/tween_animation.h"
#include "general/settings/setting_toggle.h"

namespace Dumbwaiter {

/// The settings pop-up of both scenes; the game stands still while it is open. Every field is optional.
class SettingsController final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowSettings();
    /// Sets the time scale to 1, whatever it was before.
    void CloseSettings();
    /// Gives the fight up. Time stays stopped until the end panel is left.
    void ReturnToMenu();

    void ToggleSetting(Engine::Track track);
    void ToggleHaptic();
    /// Shows the mute states on the switches, and has them stored.
    void CheckSound();
    void CheckHaptic();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Bind(const Handle<Engine::Button>& button, Event<>::Callback action);
    void Bind(const Handle<SettingToggle>& toggle, Event<>::Callback action);

    Handle<Engine::Button> exitButton;
    Handle<Engine::TweenAnimation> settingsAnimation;
    Handle<Engine::Button> privacyPolicyButton;
    Handle<Engine::Button> returnToMenuButton;
    Handle<Engine::Button> backButton;
    /// Not read.
    Handle<SceneObject> settingsPanel;
    Handle<SettingToggle> musicSetting;
    Handle<SettingToggle> sfxSetting;
    Handle<SettingToggle> hapticSetting;
    /// Shown only in a fight; `returnToMenuButton` belongs in it.
    Handle<SceneObject> inGameQuitButtons;
};

}  // namespace Dumbwaiter
