/*
 * Keeps the money of a run: gains and successful purchases both pass through one setter, which
 * holds the purse at zero or above, raises the change event and then refreshes the display.
 */
#include "engine/core/saturate.h"
#include "game/game_manager.h"
#include "general/save_handler.h"
#include "general/settings_config.h"

namespace Dumbwaiter::Game {

void GameManager::SetInGameCurrency(int amount) {
    inGameCurrency = std::max(amount, 0);
    OnInGameCurrencyChanged.Raise();
    UpdateCurrencyUI();
}

void GameManager::GainInGameCurrency(int amount) {
    if (amount <= 0) return;
    // The run's total and the purse saturate separately, as spending makes them differ.
    collectedInGameCurrency = Engine::SaturatingAdd(collectedInGameCurrency, amount);
    SetInGameCurrency(Engine::SaturatingAdd(inGameCurrency, amount));
}

bool GameManager::TrySpendInGameCurrency(int amount, bool playSuccessfulSound) {
    if (amount <= 0) return true;
    // A purse of 50 covers a price of 50 and ends at 0; a price of 51 leaves it untouched.
    if (inGameCurrency < amount) {
        SettingsConfig::PurchaseSound(false);
        return false;
    }
    SetInGameCurrency(inGameCurrency - amount);
    if (playSuccessfulSound) SettingsConfig::PurchaseSound(true);
    return true;
}

void GameManager::UpdateCurrencyUI() {
    SaveHandler::UpdateCurrencyUI();
}

}  // namespace Dumbwaiter::Game
