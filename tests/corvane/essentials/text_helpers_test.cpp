#include <gtest/gtest.h>

#include "corvane/essentials/extensions/integer_extensions.h"
#include "corvane/essentials/extensions/string_extensions.h"
#include "support/test_app.h"

namespace Corvane {
namespace {

TEST(TextHelpers, AbbreviateNumbers) {
    const Testing::TestApp app;
    const std::pair<int, const char*> cases[] = {
        {-5000, "-5000"}, {999, "999"},         {1000, "1k"},
        {1005, "1.01k"},  {1234, "1.23k"},      {1500, "1.5k"},
        {9999, "10k"},    {12345, "12.3k"},     {99999, "100k"},
        {100000, "100k"}, {999999, "1000k"},    {2400000, "2m"},
        {2500000, "3m"},  {999999999, "1000m"}, {1000000000, "1000000000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(IntegerExtensions::ToMinimalString(number), text);
}

TEST(TextHelpers, UseTheDevicesDecimalSeparator) {
    Testing::TestApp app;
    app.host.decimalSeparator = ',';
    app.Launch();
    EXPECT_EQ(IntegerExtensions::ToMinimalString(1500), "1,5k");
    EXPECT_EQ(IntegerExtensions::ToMinimalString(1000), "1k");
}

TEST(TextHelpers, SpaceWordsAndReplaceCharacters) {
    const std::pair<const char*, const char*> cases[] = {{"AttackSpeedBoost", "Attack Speed Boost"},
                                                         {"myHP", "my HP"},
                                                         {"HTMLParser", "HTML Parser"},
                                                         {"Two Words", "Two  Words"},
                                                         {"", ""}};
    for (const auto& [text, spaced] : cases) EXPECT_EQ(StringExtensions::AddSpacesToCamelCase(text), spaced);

    EXPECT_EQ(StringExtensions::ReplaceChars("a-b_c", "_-", ' '), "a b c");
    EXPECT_EQ(StringExtensions::ReplaceChars("a-b", std::nullopt, ' '), "a-b");
}

}  // namespace
}  // namespace Corvane
