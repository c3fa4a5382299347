#include <gmock/gmock.h>

#include "engine/assets/problems.h"
#include "support/game_app.h"

namespace Dumbwaiter {
namespace {

using testing::HasSubstr;
using testing::Not;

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

std::string Enemy(const std::string& fields) {
    return "type: EnemyConfig\nStats: {}\nBody: enemies/rat\n" + fields;
}

const std::string kSlips = Enemy("Projectile: projectiles/spot\nMovmentSpeed: 2\nbodyoffset: [0, 1]");
constexpr const char* kObjectSlips =
    "name: X\npostion: [0, 0]\nSpriteRendrer: {}\nCircleCollider: {radus: 1}";

TEST(BadDataTest, EveryBrokenRuleIsListedWithItsFileAndLine) {
    const struct {
        std::string file, contents, problem;
    } cases[] = {
        {"data/bad/twin_food", Food("SaveKey: Egg1\nShape: [[1]]"), "4: SaveKey"},
        {"data/bad/endless", Food("SaveKey: A\nShape: [[1]]\nNextTier: bad/endless"), "6: NextTier"},
        {"data/bad/hollow", Food("SaveKey: B\nShape: [[0]]"), "5: Shape"},
        {"data/bad/padded", Food("SaveKey: C\nShape: [[0, 1]]"), "5: Shape"},
        {"data/bad/twin_hero", Hero("Basil"), "2: SaveKey"},
        {"data/bad/underscore", Hero("Sous_Chef"), "2: SaveKey"},
        {"data/bad/weights",
         "type: ItemPossibilities\nitemPossibilities:\n  keyData: [foods/egg_1]\n  valueData: [{Weight: -1}]",
         "4: Weight"},
        {"data/bad/costs", "type: HeroUpgradeCosts\nUpgrades: []", "2: Upgrades"},
        {"data/bad/difficulty", "type: DifficultyData\nHealthMultipliers: []\nDamageMultipliers: [1]",
         "2: HealthMultipliers"},
        {"data/bad/level",
         "type: LevelData\nStyle: levels/cellar/style\nItemPossibilities: levels/cellar/foods\nShape: [[0]]",
         "4: Shape"},
        // A slip of the keyboard is answered with the name that was meant.
        {"data/bad/slips", kSlips,
         "4: Projectile: no asset named \"projectiles/spot\"; did you mean `projectiles/spit`?"},
        {"data/bad/slips", kSlips, "5: MovmentSpeed: unknown field; did you mean `MovementSpeed`?"},
        {"data/bad/slips", kSlips, "6: bodyoffset: unknown field; did you mean `BodyOffset`?"},
        {"data/bad/type_slip", "type: EnemyConfg",
         "1: type: no asset type named \"EnemyConfg\"; did you mean `EnemyConfig`?"},
        {"templates/bad/object_slips", kObjectSlips,
         "2: postion: unknown field or component type; did you mean `position`?"},
        {"templates/bad/object_slips", kObjectSlips,
         "3: SpriteRendrer: unknown field or component type; did you mean `SpriteRenderer`?"},
        {"templates/bad/object_slips", kObjectSlips, "4: radus: unknown field; did you mean `radius`?"},
        {"templates/bad/template_slip", "template: fight/enmy",
         "1: template: no template named \"fight/enmy\"; did you mean `fight/enemy`?"},
        // Far from every known name, or near only one of another kind or the file that refers: no guess.
        {"data/bad/far", Enemy("Projectile: projectiles/tomato\nWings: 2"), "5: Wings: unknown field\n"},
        {"data/bad/kind", Enemy("Projectile: enemies/rta"),
         "4: Projectile: no asset named \"enemies/rta\"\n"},
        {"data/bad/pretzel_1", Food("SaveKey: Pretzel1\nShape: [[1]]\nNextTier: bad/pretzel_2"),
         "6: NextTier: no asset named \"bad/pretzel_2\"\n"},
    };
    // What the game knows how to play is no problem: a count of 0 or less spawns none, a pause of 0 or less
    // takes no time.
    const struct {
        std::string file, contents;
    } fine[] = {
        {"data/bad/negative_wave", R"(type: WaveData
SubWaveInterval: -1
SubWaves:
  - GroupInterval: -0.5
    units:
      - {Enemy: enemies/rat, Count: -2, SpawnInterval: -1}
      - {Enemy: enemies/rat, Count: 0, SpawnInterval: 0})"},
    };
    Testing::Files files{{"templates/no_levels.yaml", R"(ConfigManager:
  Levels: []
  HeroList: []
  Difficulty: difficulty/enemies
  BossDifficulty: difficulty/bosses)"}};
    for (const auto& c : cases) files[c.file + ".yaml"] = c.contents;
    for (const auto& c : fine) files[c.file + ".yaml"] = c.contents;

    try {
        const Testing::GameApp app(files);
        FAIL() << "the launch went on";
    } catch (const Engine::DataError& error) {
        const std::string problems = error.what() + std::string("\n");
        for (const auto& c : cases)
            EXPECT_THAT(problems, HasSubstr("assets/" + c.file + ".yaml:" + c.problem));
        for (const auto& c : fine) EXPECT_THAT(problems, Not(HasSubstr(c.file)));
        EXPECT_THAT(problems, HasSubstr("no_levels.yaml:2: Levels"));
    }
}

TEST(BadDataTest, APooledTemplateWithoutItsComponentStopsTheLaunch) {
    const Testing::Files files{{"templates/fight/hit_effect.yaml", "name: Bare"}};
    EXPECT_THROW(Testing::GameApp{files}, Engine::DataError);
}

}  // namespace

}  // namespace Dumbwaiter
