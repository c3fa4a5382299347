#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "game/ui/reward.h"

namespace Dumbwaiter::Game::UI {

/// The panel that closes a run. Its object is inactive until then.
class EndGameController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Saves the progress and the earnings, shows them, and freezes the game until the player goes on.
    void ShowEndGame(bool isVictory, int softCurrencyAmount);
    void OnContinueButtonClicked();

    Handle<Engine::Button> continueButton;

private:
    void OnFirstFrame() override;

    void ShowOutcome(bool isVictory);
    static void SaveRun(bool isVictory, int softCurrencyAmount);
    static void UpdateLevel();
    void CreateSoftCurrencyReward(int softCurrencyAmount);

    Handle<Engine::Image> victoryRibbon;
    Handle<Engine::Image> victoryIcon;
    const Engine::Sprite* victoryRibbonSprite = nullptr;
    const Engine::Sprite* defeatRibbonSprite = nullptr;
    const Engine::Sprite* victoryIconSprite = nullptr;
    const Engine::Sprite* defeatIconSprite = nullptr;
    Handle<SceneObject> rewardsParent;
    Handle<Engine::Label> stageNumberText;
    Handle<Engine::Label> waveNumberText;
    Handle<Engine::Label> maxWaveNumberText;
    Engine::Template<Reward> rewardTemplate;
    Handle<Engine::TweenAnimation> endGameAnimation;
    Handle<Engine::Label> victoryText;
    const Engine::Sprite* softCurrencyRewardIcon = nullptr;
};

}  // namespace Dumbwaiter::Game::UI
