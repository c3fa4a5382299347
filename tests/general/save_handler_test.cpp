#include "general/save_handler.h"

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "general/config_manager.h"
#include "support/fight_app.h"

namespace Dumbwaiter {
namespace {

using Testing::FightApp;

TEST(SaveHandlerTest, NegativeNumbersAreNeitherWrittenNorRead) {
    const Testing::GameApp app;
    SaveHandler::SetSoftCurrency(120);
    EXPECT_EQ(SaveHandler::SetSoftCurrency(-5), 120);
    for (const char* key : {"SoftCurrency", "GameCurrentLevel", "GameReachedLevel"})
        Engine::SaveStore::Get().SetInt(key, -4);
    EXPECT_EQ(SaveHandler::SoftCurrency(), 0);
    EXPECT_EQ(SaveHandler::GameCurrentLevel(), 0);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 0);
}

TEST(SaveHandlerTest, AnUpgradeIsWholeBeforeAnyoneHearsOfIt) {
    Testing::GameApp app;
    const HeroConfig& hero = FightApp::Asset<HeroConfig>("heroes/basil");
    const int price = hero.UpgradeCosts->GetCostForLevel(2);
    SaveHandler::SetSoftCurrency(price - 1);
    SaveHandler::UpgradeHero(&hero);
    EXPECT_EQ(SaveHandler::GetHeroLevel(hero), 1);

    SaveHandler::SetSoftCurrency(price);
    const Engine::Lifetime listener;
    SaveHandler::OnUpdateCurrencyUI().Subscribe(listener, [] { throw std::runtime_error("crash"); });
    EXPECT_THROW(SaveHandler::UpgradeHero(&hero), std::runtime_error);
    app.Boot();
    EXPECT_EQ(Engine::SaveStore::Get().GetInt("SoftCurrency", -1), 0);
    EXPECT_EQ(Engine::SaveStore::Get().GetInt("HeroData_Basil_Level"), 2);
}

TEST(SaveHandlerTest, SlotsSkipEmptyTextsAndUnknownHeroes) {
    FightApp app;
    app.Open("Game");
    const HeroConfig& pepper = FightApp::Asset<HeroConfig>("heroes/pepper");
    Engine::SaveStore::Get().SetString("Slot_0", "Retired");
    Engine::SaveStore::Get().SetString("Slot_2", "");
    SaveHandler::SetHeroSlot(pepper, 3);
    EXPECT_EQ(SaveHandler::GetHeroSlot(&pepper), 1);
    EXPECT_EQ(SaveHandler::NextHeroSlotIndex(), 2);
    EXPECT_EQ(ConfigManager::Require().GetHeroBySlot(0), nullptr);
    SaveHandler::EmptyHeroSlot(1);
    EXPECT_EQ(SaveHandler::GetHeroSlot(&pepper), 3);
}

}  // namespace

}  // namespace Dumbwaiter
