/*
 * Maps each piece of progress to a text key and reads or writes it in the store on every call.
 * Hero and food keys are built from the SaveKey of their data, so changing a SaveKey cuts that
 * hero or food off from its saved progress. SetSoftCurrency and UpgradeHero raise the currency
 * event after their writes, which is how the display follows the save.
 */
#include "general/save_handler.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/core/saturate.h"
#include "engine/storage/save_store.h"
#include "general/config_manager.h"

namespace Dumbwaiter::SaveHandler {
namespace {

constexpr const char* kFirstPlayTutorialKey = "IsFirstPlayTutorialCompleted";
constexpr const char* kHeroChooseTutorialKey = "IsHeroChooseTutorialCompleted";

Engine::SaveStore& Store() {
    return Engine::SaveStore::Get();
}

/// A negative number can only be damage, and reads as a missing key does.
int ReadCount(std::string_view key, int fallback = 0) {
    const int value = Store().GetInt(key, fallback);
    // A stored hero level of -3 reads as 1, because GetHeroLevel passes 1 as its fallback; a
    // stored currency of -3 reads as 0.
    return value < 0 ? fallback : value;
}

void WriteCount(std::string_view key, int value) {
    if (value >= 0) Store().SetInt(key, value);
}

std::string SlotKey(int slotIndex) {
    return "Slot_" + std::to_string(slotIndex);
}
std::string LevelKey(const HeroConfig& hero) {
    return SaveKey::HeroData(hero) + "_Level";
}
std::string SeenKey(const HeroConfig& hero) {
    return SaveKey::HeroData(hero) + "_Seen";
}
std::string UnlockedKey(const ItemData& food) {
    return food.SaveKey + "_Unlocked";
}
std::string SeenKey(const ItemData& food) {
    // Extends the unlocked key, so a food whose SaveKey is "X" uses "X_Unlocked" and
    // "X_Unlocked_Seen".
    return UnlockedKey(food) + "_Seen";
}

}  // namespace

std::string SaveKey::HeroData(const HeroConfig& heroConfig) {
    return "HeroData_" + heroConfig.SaveKey;
}

int SoftCurrency() {
    return ReadCount(SaveKey::SoftCurrency);
}

int SetSoftCurrency(int amount) {
    // A refused amount raises no event, as nothing has changed.
    if (amount < 0) return SoftCurrency();
    Store().SetInt(SaveKey::SoftCurrency, amount);
    UpdateCurrencyUI();
    return amount;
}

void UpdateCurrencyUI() {
    OnUpdateCurrencyUI().Raise();
}

Event<>& OnUpdateCurrencyUI() {
    static Engine::AppLocal<Event<>> event;
    return *event;
}

int GameCurrentLevel() {
    return ReadCount(SaveKey::GameCurrentLevel);
}

void SetGameCurrentLevel(int level) {
    WriteCount(SaveKey::GameCurrentLevel, level);
}

int GameReachedLevel() {
    return ReadCount(SaveKey::GameReachedLevel);
}

void SetGameReachedLevel(int level) {
    WriteCount(SaveKey::GameReachedLevel, level);
}

bool IsFirstPlayTutorialCompleted() {
    return Store().GetBool(kFirstPlayTutorialKey);
}

void SetFirstPlayTutorialCompleted(bool completed) {
    Store().SetBool(kFirstPlayTutorialKey, completed);
}

bool IsHeroChooseTutorialCompleted() {
    return Store().GetBool(kHeroChooseTutorialKey);
}

void SetHeroChooseTutorialCompleted(bool completed) {
    Store().SetBool(kHeroChooseTutorialKey, completed);
}

std::optional<std::string> GetHeroSlot(int slotIndex) {
    return slotIndex < 0 ? std::nullopt : Store().GetString(SlotKey(slotIndex));
}

bool IsHeroSlotFilled(int slotIndex) {
    return !GetHeroSlot(slotIndex).value_or("").empty();
}

int GetHeroSlot(const HeroConfig* heroConfig) {
    // An empty key would match a slot that stores an empty text, so it is turned away before the
    // search.
    if (!heroConfig || heroConfig->SaveKey.empty()) return -1;
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot) {
        if (GetHeroSlot(slot) == heroConfig->SaveKey) return slot;
    }
    return -1;
}

void SetHeroSlot(const HeroConfig& heroConfig, int slotIndex) {
    // The hero is not taken out of any other slot; if it then stands in two, the search by hero
    // finds the lower one.
    if (slotIndex >= 0) Store().SetString(SlotKey(slotIndex), heroConfig.SaveKey);
}

void EmptyHeroSlot(int slotIndex) {
    if (slotIndex >= 0) Store().Delete(SlotKey(slotIndex));
}

int NextHeroSlotIndex() {
    // With slots 0 to 3 filled and nothing stored beyond them this gives 4, which equals
    // HeroSlotCount, so a caller has to check the result against that count.
    int slot = 0;
    while (IsHeroSlotFilled(slot)) ++slot;
    return slot;
}

int GetHeroLevel(const HeroConfig& heroConfig) {
    // Only a missing or negative entry becomes 1; a stored 0 stays 0.
    return ReadCount(LevelKey(heroConfig), 1);
}

int GetNextHeroLevel(const HeroConfig& heroConfig) {
    return Engine::SaturatingAdd(GetHeroLevel(heroConfig), 1);
}

void SetHeroLevel(const HeroConfig& heroConfig, int level) {
    WriteCount(LevelKey(heroConfig), level);
}

bool CanUpgradeHero(const HeroConfig* heroConfig) {
    // The question is about the level to be reached: a hero at level 3 is checked for level 4.
    return heroConfig && heroConfig->UpgradeCosts->CanUpgrade(GetNextHeroLevel(*heroConfig), SoftCurrency());
}

void UpgradeHero(const HeroConfig* heroConfig) {
    if (!CanUpgradeHero(heroConfig)) return;
    // Fixed before anything is written, so the price and the new level belong to the same step:
    // from level 2, the cost of level 3 is paid and 3 is stored.
    const int level = GetNextHeroLevel(*heroConfig);
    {
        // Lives only in this block, so it has ended before the event is raised. The currency goes
        // through WriteCount because SetSoftCurrency would raise the event between the two writes.
        const Engine::SaveStore::Transaction oneCommit;
        // The subtraction is done in 64 bits, where it cannot overflow an int, and is then brought
        // back into range.
        WriteCount(SaveKey::SoftCurrency, Engine::Saturate(std::int64_t{SoftCurrency()} -
                                                           heroConfig->UpgradeCosts->GetCostForLevel(level)));
        SetHeroLevel(*heroConfig, level);
    }
    // Only now, so that the bar never shows a payment that failed to commit.
    UpdateCurrencyUI();
}

bool IsHeroSeen(const HeroConfig* heroConfig) {
    return heroConfig && Store().GetBool(SeenKey(*heroConfig));
}

void SetHeroSeen(const HeroConfig* heroConfig) {
    if (heroConfig) Store().SetBool(SeenKey(*heroConfig), true);
}

void SetAllHeroesSeen() {
    for (const HeroConfig* hero : ConfigManager::Require().AvailableHeroesList) SetHeroSeen(hero);
}

std::vector<const HeroConfig*> GetSeenHeroes() {
    // A copy, so the erasing below leaves the shared list as it was.
    std::vector<const HeroConfig*> heroes = ConfigManager::Require().AvailableHeroesList;
    std::erase_if(heroes, std::not_fn(IsHeroSeen));
    return heroes;
}

bool IsFoodUnlocked(const ItemData& food) {
    // The key's presence alone counts and its value is not read, so storing false would not lock
    // the food again. IsFoodSeen works the same way, while IsHeroSeen reads the value.
    return Store().Has(UnlockedKey(food));
}

void SetFoodUnlocked(const ItemData& food) {
    Store().SetBool(UnlockedKey(food), true);
}

bool IsFoodSeen(const ItemData& food) {
    return Store().Has(SeenKey(food));
}

void SetFoodSeen(const ItemData& food) {
    Store().SetBool(SeenKey(food), true);
}

}  // namespace Dumbwaiter::SaveHandler
