#include <gtest/gtest.h>

#include "corvane/cv_session_rewards/session_reward_value_dictionary.h"
#include "support/test_app.h"

namespace Corvane {
namespace {

TEST(RewardValue, AddsTheHooksAnswerOnlyWhenItAsksForIt) {
    const Testing::TestApp app;
    const CVSessionRewardValue plain{.ConstantValue = 1, .customValueName = "Floor", .multiplier = 1};
    const CVSessionRewardValue custom{
        .ConstantValue = 2, .hasCustomValue = true, .customValueName = "Level", .multiplier = 3};
    EXPECT_EQ(custom.Value(), 2);

    *CVSessionRewardValue::GetCustomValue = [](const std::string& name) {
        return name == "Level" ? 10 : 1000;
    };
    EXPECT_EQ(plain.Value(), 1);
    EXPECT_EQ(custom.Value(), 32);
    EXPECT_EQ((plain + custom).Value(), 43);
}

TEST(RewardValue, IsRoundedAsTextAndTruncatedAsInteger) {
    const Testing::TestApp app;
    const struct {
        float value;
        int digits;
        const char* text;
        int integer;
    } cases[] = {{12.5F, 0, "13", 12}, {12.5F, 2, "12.50", 12}, {-2.9F, 0, "-3", -2}, {-0.01F, 1, "0.0", 0}};
    for (const auto& [value, digits, text, integer] : cases) {
        const SessionRewardValueDictionary values{
            {"Key", {.visibleFloatDigits = digits, .ConstantValue = value}}};
        EXPECT_EQ(values.GetTextValue("Key"), text);
        EXPECT_EQ(values.GetIntValue("Key"), integer);
        EXPECT_THROW(values.GetFloatValue("key"), std::out_of_range);
    }
}

TEST(RewardValue, FillsEveryPlaceholderOfItsKey) {
    const Testing::TestApp app;
    const SessionRewardValueDictionary values{{"Hp", {.prefix = "+", .postfix = "%", .ConstantValue = 10}},
                                              {"Self", {.prefix = "{Self}"}}};
    EXPECT_EQ(values.FillDescription("{Hp} {hp} {Hp}"),
              "<color=#5CE25B>+10%</color> {hp} <color=#5CE25B>+10%</color>");
    EXPECT_EQ(values.FillDescription("{Self}"), "<color=#5CE25B>{Self}0</color>");
}

}  // namespace
}  // namespace Corvane
