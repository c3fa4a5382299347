/*
 * Closes a run: reports and saves the result, fills the end panel, and stops game time until the
 * continue button loads the home scene. ShowEndGame does this in one pass and relies on the guard
 * in GameManager::EndGame to be called once per run, since a second call would pay the reward
 * again and add another row. Level and floor are read from GameManager, which must still hold
 * those of the finished run.
 */
#include "game/ui/end_game_controller.h"

#include <fmt/core.h>

#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/services/publisher.h"
#include "engine/storage/save_store.h"
#include "game/game_manager.h"
#include "game/ui/ui_manager.h"
#include "general/save_handler.h"
#include "general/settings_config.h"

namespace Dumbwaiter::Game::UI {

void EndGameController::Describe(Fields& fields) {
    fields.Required("victoryRibbon", victoryRibbon);
    fields.Required("victoryIcon", victoryIcon);
    fields.Required("victoryRibbonSprite", victoryRibbonSprite);
    fields.Required("defeatRibbonSprite", defeatRibbonSprite);
    fields.Required("victoryIconSprite", victoryIconSprite);
    fields.Required("defeatIconSprite", defeatIconSprite);
    fields.Required("rewardsParent", rewardsParent);
    fields.Required("stageNumberText", stageNumberText);
    fields.Required("waveNumberText", waveNumberText);
    fields.Required("maxWaveNumberText", maxWaveNumberText);
    fields.Required("rewardTemplate", rewardTemplate);
    fields.Required("continueButton", continueButton);
    fields.Required("endGameAnimation", endGameAnimation);
    fields.Required("victoryText", victoryText);
    fields.Required("softCurrencyRewardIcon", softCurrencyRewardIcon);
}

void EndGameController::OnFirstFrame() {
    continueButton->onClick.Subscribe(*this, [this] { OnContinueButtonClicked(); });
}

void EndGameController::OnContinueButtonClicked() {
    // Undoes the scale of 0 set by ShowEndGame before the home scene is loaded.
    Engine::Time::SetScale(1);
    Engine::Scene::Get().Load(kHomeScene);
}

void EndGameController::ShowEndGame(bool isVictory, int softCurrencyAmount) {
    constexpr float kJingleVolume = 0.025F;

    const GameManager& game = GameManager::Require();
    SettingsConfig::GeneralHaptic();
    SettingsConfig::Play(isVictory ? &SettingsConfig::winGame : &SettingsConfig::loseGame,
                         Engine::Track::Effects, kJingleVolume);
    Engine::Publisher::ReportGameFinished(isVictory, softCurrencyAmount,
                                          game.CurrentLevel().Style->DisplayName,
                                          std::to_string(game.CurrentWaveIndex()));
    // Saved before the panel appears, so the reward does not depend on the continue button being
    // pressed.
    SaveRun(isVictory, softCurrencyAmount);

    ShowOutcome(isVictory);
    CreateSoftCurrencyReward(softCurrencyAmount);
    // A run can still end in the frame in which the settings open.
    UIManager::Require().SettingsController->Object().SetActive(false);
    Object().SetActive(true);
    endGameAnimation->Restart();
    Engine::Time::SetScale(0);
}

void EndGameController::ShowOutcome(bool isVictory) {
    const GameManager& game = GameManager::Require();
    stageNumberText->SetText(game.CurrentLevel().Style->DisplayName);
    // The index of the floor being played equals the floors already cleared: a run lost on the
    // third floor shows 2. After 10 of 10 floors the loop leaves it at 10, so a run lost to the
    // boss shows 10 as well.
    waveNumberText->SetText(
        fmt::format("Floors Survived: <color=#77F78E>{}</color>", game.CurrentWaveIndex()));
    maxWaveNumberText->SetText(
        fmt::format("Max Floors: <color=#77F78E>{}</color>", game.CurrentLevel().Waves.size()));
    victoryRibbon->sprite = isVictory ? victoryRibbonSprite : defeatRibbonSprite;
    // Fits the image to the ribbon just chosen, as the two pictures may differ in size; the icon
    // keeps its size.
    victoryRibbon->SetNativeSize();
    victoryIcon->sprite = isVictory ? victoryIconSprite : defeatIconSprite;
    victoryText->SetText(isVictory ? "Success!" : "Game Over!");
}

// A lost run keeps the currency it collected; only a victory can move the level on.
void EndGameController::SaveRun(bool isVictory, int softCurrencyAmount) {
    // Stays open until the function returns, so the level and the currency belong to one
    // transaction.
    const Engine::SaveStore::Transaction oneCommit;
    if (isVictory) UpdateLevel();
    UIManager::Require().TopBarController->SetCurrency(
        kSoftCurrencyKey, Engine::SaturatingAdd(SaveHandler::SoftCurrency(), softCurrencyAmount));
}

void EndGameController::UpdateLevel() {
    const GameManager& game = GameManager::Require();
    // Only a win on the furthest level counts: with 7 reached, winning 7 stores 8, while winning 4
    // again changes nothing. An overridden level has no index of its own, as SetUp then leaves the
    // index at 0, and would otherwise pass for the first level.
    if (game.IsLevelOverriden() || game.CurrentLevelIndex() != SaveHandler::GameReachedLevel()) return;
    SaveHandler::SetGameReachedLevel(Engine::SaturatingAdd(game.CurrentLevelIndex(), 1));
}

void EndGameController::CreateSoftCurrencyReward(int softCurrencyAmount) {
    // An amount of 0 still gets its row, which reads x0.
    const Reward& row = rewardTemplate.Instantiate(rewardsParent.Get());
    row.rewardImage->sprite = softCurrencyRewardIcon;
    row.rewardAmount->SetText(fmt::format("x{}", softCurrencyAmount));
}

}  // namespace Dumbwaiter::Game::UI
