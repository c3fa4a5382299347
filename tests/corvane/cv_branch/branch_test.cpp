/*
 * Loads small upgrade, experience and difficulty tables from YAML and checks what they answer
 * inside, at and past their authored rows. Beyond the last row a table goes on by adding its
 * default or increment once per step. Loaded holds the app and the table found in it, and a test
 * may change the table's MaxLevel between checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cv_branch/cv_difficulty_branch.h"
#include "corvane/cv_branch/cv_experience_branch.h"
#include "corvane/cv_branch/cv_upgrade_branch.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/problems.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

template <class Table>
struct Loaded {
    explicit Loaded(const std::string& fields)
        : app("objects: []", Testing::TypesOf<Table>(),
              {{"data/table.yaml", "type: " + Engine::ShortTypeName(typeid(Table)) + "\n" + fields}}) {}

    // Must come before table, whose initialiser searches the library that this app fills.
    Testing::TestApp app;
    Table& table = *Engine::AssetLibrary::Get().Find<Table>("table");
};

TEST(Branch, UpgradesGoOnPastTheirRowsAndTheMaximumHidesOnlyAuthoredOnes) {
    const Loaded<CVUpgradeBranch> loaded(
        "Upgrades: [{Cost: 10}, {Cost: 20}, {Cost: 30}]\nDefaultUpgrade: {Cost: 5, Value: 2}");
    CVUpgradeBranch& table = loaded.table;
    // Index 5 lies three steps past the last row, index 2: the cost is 30 + 3 * 5 = 45 and the
    // value 0 + 3 * 2 = 6.
    EXPECT_EQ(table[5]->Cost, 45);
    EXPECT_EQ(table[5]->Value, 6);
    // The sum would be near 5 billion, so the cost stops at the largest int and does not wrap.
    EXPECT_EQ(table[1'000'000'000]->Cost, std::numeric_limits<int>::max());
    // The index is the current level and the price that of the next one: table[3] costs 30 + 5 =
    // 35.
    EXPECT_TRUE(table.CanUpgrade(2, 35));
    // There is no next index after the largest int, so the answer is no, whatever the currency.
    EXPECT_FALSE(table.CanUpgrade(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));

    table.MaxLevel = 2;
    // The maximum of 2 empties authored row 2, while row 3, made from the default, can still be
    // read. CanUpgrade refuses both, however much currency there is.
    EXPECT_FALSE(table[2]);
    EXPECT_EQ(table[3]->Cost, 35);
    const std::tuple<int, int, bool> cases[] = {
        {0, 20, true}, {0, 19, false}, {1, 1000, false}, {2, 1000, false}};
    for (const auto& [index, currency, can] : cases)
        EXPECT_EQ(table.CanUpgrade(index, currency), can) << index;
}

TEST(Branch, ExperienceReachesTheNextLevelUpToTheMaximum) {
    const Loaded<CVExperienceBranch> loaded(
        "Experiences: [{RequiredExperience: 10}]\nDefaultExperience: {RequiredExperience: 5}\nMaxLevel: 2");
    // Level 1 asks for the experience of index 2, two steps past the only row: 10 + 2 * 5 = 20.
    EXPECT_TRUE(loaded.table.CanGainExperience(1, 20));
    EXPECT_FALSE(loaded.table.CanGainExperience(1, 19));
    EXPECT_FALSE(loaded.table.CanGainExperience(2, 1000));

    loaded.table.MaxLevel = -1;
    EXPECT_FALSE(
        loaded.table.CanGainExperience(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

TEST(Branch, DifficultyRisesByItsIncrement) {
    const Loaded<CVDifficultyBranch> loaded(R"(
Increment: {HealthMultiplier: 0.5, DamageMultiplier: 0.25}
Difficulties: [{}, {HealthMultiplier: 1.5, DamageMultiplier: 1.2}])");
    EXPECT_EQ(loaded.table[0].HealthMultiplier, 1);
    // Two increments past row 1: 1.5 + 2 * 0.5 = 2.5 for health and 1.2 + 2 * 0.25 = 1.7 for
    // damage.
    EXPECT_FLOAT_EQ(loaded.table[3].HealthMultiplier, 2.5F);
    EXPECT_FLOAT_EQ(loaded.table[3].DamageMultiplier, 1.7F);
}

TEST(Branch, ATableWithoutRowsStopsTheLaunch) {
    EXPECT_THAT([] { Loaded<CVUpgradeBranch>("Upgrades: []"); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("table.yaml:2: Upgrades")));
}

}  // namespace
}  // namespace Corvane
