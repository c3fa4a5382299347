#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "corvane/essentials/base/singleton.h"
#include "game/ui/end_game_controller.h"
#include "general/settings/settings_controller.h"
#include "general/top_bar/top_bar_controller.h"

namespace Dumbwaiter::Game::UI {

/// The fight's interface: its panels, the floor counter, and sprites that fly to a counter.
class UIManager final : public Singleton<UIManager> {
public:
    void Describe(Fields& fields) override;

    void SetWaveText(int wave, int maxWave);
    /// Five copies of the sprite fly from around `parent` to `target`.
    void ObjectEffect(const Engine::Sprite* sprite, const SceneObject& parent, const SceneObject& target);
    /// In the rectangle's own space. Canvases stand in the world, so this needs no camera.
    static Vec2 WorldToCanvasPosition(Vec3 worldPos, const Engine::RectTransform& canvasRect);

    Handle<UI::EndGameController> EndGameController;
    Handle<Dumbwaiter::SettingsController> SettingsController;
    Handle<Dumbwaiter::TopBarController> TopBarController;
    Handle<CVButton> SettingsButton;
    /// One flying sprite, anchored on the middle of its parent.
    Engine::Template<Engine::Image> RewardObject;
    Handle<Engine::Canvas> DisplayCanvas;
    Handle<Engine::Label> WaveText;

private:
    void OnFirstFrame() override;
};

}  // namespace Dumbwaiter::Game::UI
