/*
 * Covers how a reward's value is computed, turned into text or an integer, and filled into a
 * description. CVSessionRewardValue adds a constant to an optional answer from a global hook, and
 * the dictionary looks such values up by key and formats them. The allowed number of decimals is
 * checked when the data loads, so a bad asset stops the launch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cv_session_rewards/cv_session_reward_so.h"
#include "corvane/cv_session_rewards/session_reward_value_dictionary.h"
#include "engine/assets/problems.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

TEST(RewardValue, AddsTheHooksAnswerOnlyWhenItAsksForIt) {
    const Testing::TestApp app;
    const CVSessionRewardValue plain{.ConstantValue = 1, .customValueName = "Floor", .multiplier = 1};
    const CVSessionRewardValue custom{
        .ConstantValue = 2, .hasCustomValue = true, .customValueName = "Level", .multiplier = 3};
    // No hook is set yet, so only the constant counts.
    EXPECT_EQ(custom.Value(), 2);

    *CVSessionRewardValue::GetCustomValue = [](const std::string& name) {
        return name == "Level" ? 10 : 1000;
    };
    // The hook would answer 1000 for Floor, but this value does not ask for it.
    EXPECT_EQ(plain.Value(), 1);
    // 2 + 3 * 10 = 32.
    EXPECT_EQ(custom.Value(), 32);
    // The sum is one merged value, not two results added: the constants make 3, the multipliers 4,
    // and the name comes from the side that asks, so 3 + 4 * 10 = 43.
    EXPECT_EQ((plain + custom).Value(), 43);
}

TEST(RewardValue, IsRoundedAsTextAndTruncatedAsInteger) {
    const Testing::TestApp app;
    // Text rounds halves away from zero and works from the float's short decimal form: 1.005F
    // gives 1.01 though its binary value lies just below, and 0.1F shows no stray digits. A result
    // that rounds to zero loses its minus sign. The integer ignores the rounding, so 999.9999 is
    // 999 beside the text 1000.000.
    const struct {
        float value;
        int digits;
        const char* text;
        int integer;
    } cases[] = {{12.5F, 0, "13", 12},
                 {12.5F, 2, "12.50", 12},
                 {-2.9F, 0, "-3", -2},
                 {-0.01F, 1, "0.0", 0},
                 {1.005F, 2, "1.01", 1},
                 {1e6F, 6, "1000000.000000", 1'000'000},
                 {0.1F, 15, "0.100000000000000", 0},
                 {999.9999F, 3, "1000.000", 999}};
    for (const auto& [value, digits, text, integer] : cases) {
        const SessionRewardValueDictionary values{
            {"Key", {.visibleFloatDigits = digits, .ConstantValue = value}}};
        EXPECT_EQ(values.GetTextValue("Key"), text);
        EXPECT_EQ(values.GetIntValue("Key"), integer);
        // Keys are case-sensitive, and an unknown one throws.
        EXPECT_THROW(values.GetFloatValue("key"), std::out_of_range);
    }
}

TEST(RewardValue, ShowsUpToTheDecimalsOfTheSmallestFloatAndStopsTheLaunchOutsideThem) {
    const std::string reward = R"(type: CVSessionRewardSO
Values:
  keyData: [Fewest, Many, Most, Below, Past, Huge]
  valueData:
    - {visibleFloatDigits: 0}
    - {visibleFloatDigits: 20, ConstantValue: 0.5}
    - {visibleFloatDigits: 45}
    - {visibleFloatDigits: -1}
    - {visibleFloatDigits: 46}
    - {visibleFloatDigits: 2000000000}
)";
    constexpr const char* kOutside =
        "visibleFloatDigits: must be from 0 to 45, as no value has a digit past that decimal";
    EXPECT_THAT(
        [&] {
            Testing::TestApp("objects: []", Testing::TypesOf<CVSessionRewardSO>(),
                             {{"data/reward.yaml", reward}});
        },
        testing::ThrowsMessage<Engine::DataError>(
            testing::AllOf(testing::Not(testing::HasSubstr("reward.yaml:5")),
                           testing::Not(testing::HasSubstr("reward.yaml:6")),
                           testing::Not(testing::HasSubstr("reward.yaml:7")),
                           testing::HasSubstr(fmt::format("reward.yaml:8: {}", kOutside)),
                           testing::HasSubstr(fmt::format("reward.yaml:9: {}", kOutside)),
                           testing::HasSubstr(fmt::format("reward.yaml:10: {}", kOutside)))));

    const Testing::TestApp app;
    // The smallest float is about 1.4e-45, so its first digit falls on the 45th decimal: 44 zeros,
    // then 1.
    const SessionRewardValueDictionary values{
        {"Many", {.visibleFloatDigits = 20, .ConstantValue = 0.5F}},
        {"Smallest", {.visibleFloatDigits = 45, .ConstantValue = std::numeric_limits<float>::denorm_min()}}};
    EXPECT_EQ(values.GetTextValue("Many"), "0.50000000000000000000");
    EXPECT_EQ(values.GetTextValue("Smallest"), "0." + std::string(44, '0') + "1");
}

TEST(RewardValue, FillsEveryPlaceholderOfItsKey) {
    const Testing::TestApp app;
    // The prefix of Self contains its own placeholder, which must come out as plain text: inserted
    // text is not searched again, or the filling would never end.
    const SessionRewardValueDictionary values{{"Hp", {.prefix = "+", .postfix = "%", .ConstantValue = 10}},
                                              {"Self", {.prefix = "{Self}"}}};
    // The unknown {hp} is left as it stands, while both uses of {Hp} are filled.
    EXPECT_EQ(values.FillDescription("{Hp} {hp} {Hp}"),
              "<color=#5CE25B>+10%</color> {hp} <color=#5CE25B>+10%</color>");
    EXPECT_EQ(values.FillDescription("{Self}"), "<color=#5CE25B>{Self}0</color>");
}

}  // namespace
}  // namespace Corvane
