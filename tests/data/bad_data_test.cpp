#include <gmock/gmock.h>

#include "engine/assets/problems.h"
#include "support/game_app.h"

namespace Dumbwaiter {
namespace {

using testing::ContainsRegex;

std::string Food(const std::string& fields) {
    return "type: ItemData\nDisplayName: X\nSprite: foods/egg_1\n" + fields;
}

std::string Hero(const std::string& saveKey) {
    return "type: HeroConfig\nSaveKey: " + saveKey + R"(
DisplayName: X
Stats: {}
Projectile: projectiles/tomato
UpgradeCosts: upgrades/costs
Icon: &any ui/coin
Head: *any
Body: *any
LeftHand: *any
RightHand: *any)";
}

constexpr const char* kWave = R"(type: WaveData
SubWaveInterval: -1
SubWaves:
  - GroupInterval: -0.5
    units:
      - {Enemy: enemies/rat, Count: -2, SpawnInterval: -1})";

TEST(BadDataTest, EveryBrokenRuleIsListedWithItsFileAndLine) {
    const struct {
        std::string name, contents, place;
    } cases[] = {
        {"twin_food", Food("SaveKey: Egg1\nShape: [[1]]"), "4: SaveKey"},
        {"endless", Food("SaveKey: A\nShape: [[1]]\nNextTier: bad/endless"), "6: NextTier"},
        {"hollow", Food("SaveKey: B\nShape: [[0]]"), "5: Shape"},
        {"padded", Food("SaveKey: C\nShape: [[0, 1]]"), "5: Shape"},
        {"twin_hero", Hero("Basil"), "2: SaveKey"},
        {"underscore", Hero("Sous_Chef"), "2: SaveKey"},
        {"weights",
         "type: ItemPossibilities\nitemPossibilities:\n  keyData: [foods/egg_1]\n  valueData: [{Weight: -1}]",
         "4: Weight"},
        {"costs", "type: HeroUpgradeCosts\nUpgrades: []", "2: Upgrades"},
        {"difficulty", "type: DifficultyData\nHealthMultipliers: []\nDamageMultipliers: [1]",
         "2: HealthMultipliers"},
        {"level",
         "type: LevelData\nStyle: levels/cellar/style\nItemPossibilities: levels/cellar/foods\nShape: [[0]]",
         "4: Shape"},
        {"wave", kWave, "2: SubWaveInterval"},
        {"wave", kWave, "4: GroupInterval"},
        {"wave", kWave, "6: Count"},
        {"wave", kWave, "6: SpawnInterval"},
    };
    Testing::Files files{{"templates/no_levels.yaml", R"(ConfigManager:
  Levels: []
  HeroList: []
  Difficulty: difficulty/enemies
  BossDifficulty: difficulty/bosses)"}};
    for (const auto& c : cases) files["data/bad/" + c.name + ".yaml"] = c.contents;

    try {
        const Testing::GameApp app(files);
        FAIL() << "the launch went on";
    } catch (const Engine::DataError& error) {
        for (const auto& c : cases) EXPECT_THAT(error.what(), ContainsRegex(c.name + ".yaml:" + c.place));
        EXPECT_THAT(error.what(), ContainsRegex("no_levels.yaml:2: Levels"));
    }
}

TEST(BadDataTest, APooledTemplateWithoutItsComponentStopsTheLaunch) {
    const Testing::Files files{{"templates/fight/hit_effect.yaml", "name: Bare"}};
    EXPECT_THROW(Testing::GameApp{files}, Engine::DataError);
}

}  // namespace

}  // namespace Dumbwaiter
