#include "general/save_handler.h"

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "engine/storage/sqlite.h"
#include "general/config_manager.h"
#include "support/fight_app.h"

namespace Dumbwaiter {
namespace {

using Testing::FightApp;

/// From now on the file takes no write of `key`, as if the game had died just before it.
void RefuseWritesOf(const Testing::TestApp& app, const std::string& key) {
    const std::string trigger = "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN new.key = '" + key +
                                "' BEGIN SELECT RAISE(FAIL, 'no'); END";
    Engine::Sqlite::Connection(app.SaveFolder() / "save.db", SQLITE_OPEN_READWRITE).Execute(trigger.c_str());
}

TEST(SaveHandlerTest, NegativeNumbersAreNeitherWrittenNorRead) {
    const Testing::GameApp app;
    SaveHandler::SetSoftCurrency(120);
    EXPECT_EQ(SaveHandler::SetSoftCurrency(-5), 120);
    for (const char* key : {"SoftCurrency", "GameCurrentLevel", "GameReachedLevel"})
        Engine::SaveStore::Get().SetInt(key, -4);
    EXPECT_EQ(SaveHandler::SoftCurrency(), 0);
    EXPECT_EQ(SaveHandler::GameCurrentLevel(), 0);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 0);

    const HeroConfig& hero = FightApp::Asset<HeroConfig>("heroes/basil");
    Engine::SaveStore::Get().SetInt(SaveHandler::SaveKey::HeroData(hero) + "_Level", -4);
    EXPECT_EQ(SaveHandler::GetHeroLevel(hero), 1);
    SaveHandler::SetHeroLevel(hero, -2);
    EXPECT_EQ(SaveHandler::GetHeroLevel(hero), 1);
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

TEST(SaveHandlerTest, AnUpgradesPriceIsNotKeptWithoutItsLevel) {
    Testing::GameApp app;
    SaveHandler::SetSoftCurrency(9999);
    RefuseWritesOf(app, "HeroData_Basil_Level");
    SaveHandler::UpgradeHero(&FightApp::Asset<HeroConfig>("heroes/basil"));
    EXPECT_LT(SaveHandler::SoftCurrency(), 9999);
    app.Boot();
    EXPECT_EQ(SaveHandler::SoftCurrency(), 9999);
}

TEST(SaveHandlerTest, AWonLevelIsNotKeptWithoutItsEarnings) {
    FightApp app;
    app.OpenShop();
    RefuseWritesOf(app, "SoftCurrency");
    app.Fight().EndGame(true);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 1);
    app.Boot();
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 0);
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
