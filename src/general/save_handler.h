#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/foods/item_data.h"
#include "data/heroes/hero_config.h"
#include "general/currency_keys.h"

/// The one door to the player's progress. Nothing is cached: every read and write goes to the store.
/// Setters ignore negative amounts, levels and slots, and a negative stored number reads as the key's
/// default.

namespace Dumbwaiter::SaveHandler {

namespace SaveKey {

inline constexpr const char* SoftCurrency = kSoftCurrencyKey;
inline constexpr const char* GameReachedLevel = "GameReachedLevel";
inline constexpr const char* GameCurrentLevel = "GameCurrentLevel";
std::string HeroData(const HeroConfig& heroConfig);

}  // namespace SaveKey

int SoftCurrency();
/// Answers the amount that is stored afterwards.
int SetSoftCurrency(int amount);
/// Asks the scene's top bar, which listens to `OnUpdateCurrencyUI`, to show the current amounts.
void UpdateCurrencyUI();
Event<>& OnUpdateCurrencyUI();

/// The chosen level's index; it may lie beyond the level list.
int GameCurrentLevel();
void SetGameCurrentLevel(int level);
/// The index of the highest unlocked level.
int GameReachedLevel();
void SetGameReachedLevel(int level);

bool IsFirstPlayTutorialCompleted();
void SetFirstPlayTutorialCompleted(bool completed);
bool IsHeroChooseTutorialCompleted();
void SetHeroChooseTutorialCompleted(bool completed);

/// The `SaveKey` in that slot; nothing and an empty text both mean an empty slot.
std::optional<std::string> GetHeroSlot(int slotIndex);
bool IsHeroSlotFilled(int slotIndex);
/// The lowest slot that holds the hero, or -1.
int GetHeroSlot(const HeroConfig* heroConfig);
void SetHeroSlot(const HeroConfig& heroConfig, int slotIndex);
void EmptyHeroSlot(int slotIndex);
/// The first empty slot; it does not stop at the last real one.
int NextHeroSlotIndex();

/// 1 for a hero never upgraded.
int GetHeroLevel(const HeroConfig& heroConfig);
/// The level that its next upgrade leads to.
int GetNextHeroLevel(const HeroConfig& heroConfig);
void SetHeroLevel(const HeroConfig& heroConfig, int level);
bool CanUpgradeHero(const HeroConfig* heroConfig);
/// Pays and raises the level as one commit, when it can.
void UpgradeHero(const HeroConfig* heroConfig);

bool IsHeroSeen(const HeroConfig* heroConfig);
void SetHeroSeen(const HeroConfig* heroConfig);
/// Both work on the available heroes.
void SetAllHeroesSeen();
std::vector<const HeroConfig*> GetSeenHeroes();

/// A food is discovered by being offered or merged, and seen by opening the collection afterwards.
bool IsFoodUnlocked(const ItemData& food);
void SetFoodUnlocked(const ItemData& food);
bool IsFoodSeen(const ItemData& food);
void SetFoodSeen(const ItemData& food);

}  // namespace Dumbwaiter::SaveHandler
