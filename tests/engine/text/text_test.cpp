#include <gtest/gtest.h>

#include "engine/text/glyph_cache.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"
#include "support/test_app.h"

namespace Engine {
namespace {

TEST(RichText, KeepsWhatIsNotATagAndReplacesBadBytes) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"é€😀", U"é€😀"},
        {"a\xE2\x82z\x80\xC3", U"a\uFFFDz\uFFFD\uFFFD"},
        {"1 < 2 <b>x</b></b></color>", U"1 < 2 x"},
        {"<color=#12><color=#gggggg><color=plaid><i><b", U"<color=#12><color=#gggggg><color=plaid><i><b"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledCharacter& styled : ParseRichText(text)) shown += styled.character;
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST(RichText, TagsNest) {
    const auto text = ParseRichText("<color=cyan>a<b><color=#ff000000>b</color>c</b></color>d<color=#0f0>e");

    ASSERT_EQ(text.size(), 5U);
    EXPECT_EQ(text[1].color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(text[2].color, (Color{0, 1, 1, 1}));
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_EQ(text[4].color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(!text[0].bold && text[1].bold && text[2].bold && !text[3].bold);
}

class Text : public testing::Test {
protected:
    Vec2 Measure(const std::string& text, float maxWidth = 1e6) {
        block.SetText(text);
        return block.Measure(maxWidth);
    }

    Testing::TestApp app;
    TextBlock block;
};

TEST_F(Text, MeasuresKerningBoldAndChangedFields) {
    block.outline = false;
    EXPECT_EQ(Measure(""), Vec2(0));
    EXPECT_LT(Measure("AV").x, Measure("A").x + Measure("V").x - 0.5F);
    EXPECT_GT(Measure("<b>Play</b>").x, Measure("Play").x);
    block.bold = true;
    EXPECT_EQ(Measure("Play"), Measure("<b>Play</b>"));
    block.bold = false;

    const Vec2 size = Measure("Play");
    EXPECT_EQ(Measure("<color=red>Play</color>"), size);
    block.fontSize *= 2;
    EXPECT_EQ(block.Measure(1e6), size * 2.0F);
}

TEST_F(Text, WrapsBetweenWordsAndSplitsOnlyWordsThatAreTooLong) {
    const Vec2 oneLine = Measure("merge two");
    const Vec2 twoLines = Measure("merge two\nfoods");
    EXPECT_EQ(Measure("merge two", 10), oneLine);

    block.wrap = true;
    EXPECT_EQ(Measure("merge two", oneLine.x), oneLine);
    EXPECT_EQ(Measure("merge two   foods", oneLine.x + 30), twoLines);
    EXPECT_LE(Measure("mergemergemerge", oneLine.x).x, oneLine.x);
    EXPECT_EQ(Measure("ab", 0).y, twoLines.y);
}

TEST_F(Text, EveryGlyphHasAnOutlineAllRound) {
    const Font& font = *Font::Default();
    for (char32_t character = '!'; character <= '~'; ++character) {
        GlyphStyle style{.index = font.Metrics(character, false).index, .pixelsPerEm = 80};
        const Vec2i face = font.Rasterize(style).bitmap.size;
        style.outline = true;
        const Vec2i growth = font.Rasterize(style).bitmap.size - face;
        EXPECT_NEAR(growth.x, 16, 2) << static_cast<char>(character);
        EXPECT_NEAR(growth.y, 16, 2) << static_cast<char>(character);
    }
}

TEST_F(Text, ShrinksNoMoreThanItMust) {
    TextFormat format{.font = Font::Default(), .room = {6, 3}, .shrinkToFit = true};
    EXPECT_EQ(TextLayout::Of("Play", format).scale, 1);

    const std::string sentence = "Drag a food onto the lift and merge two of a kind";
    const TextLayout line = TextLayout::Of(sentence, format);
    EXPECT_NEAR(line.size.x * line.scale, 6, 0.01);

    format.wrap = true;
    const TextLayout wrapped = TextLayout::Of(sentence, format);
    EXPECT_GT(wrapped.scale, 2 * line.scale);
    EXPECT_LE(wrapped.size.x * wrapped.scale, 6.01);
    EXPECT_LE(wrapped.size.y * wrapped.scale, 3.01);
}

}  // namespace
}  // namespace Engine
