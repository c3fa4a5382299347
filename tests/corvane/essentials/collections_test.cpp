/*
 * Pins down the results of the random, list, number and matrix helpers, including empty input and
 * ties. The random tests depend on a seeded generator: reseeding replays the same numbers, which
 * lets a test count how many an action took or predict which one it will get.
 */
#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "corvane/essentials/extensions/float_extension.h"
#include "corvane/essentials/extensions/matrix_extensions.h"
#include "corvane/essentials/extensions/pool_dictionary_extensions.h"
#include "corvane/essentials/utils/enum_utils.h"
#include "corvane/screen_management/components/screen_axis.h"

namespace Corvane {
namespace {

namespace Random = Engine::Random;
using MatrixExtensions::Path;
using PoolDictionaryExtensions::PickRandomByWeight;
using testing::ElementsAre;
using Weights = std::map<char, int>;

/// How many numbers the action takes from the generator.
int DrawsOf(const std::function<void()>& action) {
    // The number that follows the action serves as a marker. After reseeding, the numbers before
    // it are counted: if the action took one, the marker is the second number and the loop stops
    // at 1. The cap of 100 ends the search if the marker never turns up.
    Random::Seed(1);
    action();
    const float next = Random::Value();
    Random::Seed(1);
    int draws = 0;
    while (Random::Value() != next && draws < 100) ++draws;
    return draws;
}

TEST(RandomHelpers, DrawOnlyWhenThereIsSomethingToDecide) {
    std::vector<int> none;
    std::vector<int> three{1, 2, 3};
    EXPECT_EQ(DrawsOf([] { EXPECT_FALSE(FloatExtension::RollChance(0)); }), 0);
    // A certain chance still takes a number, while a chance of zero takes none.
    EXPECT_EQ(DrawsOf([] { EXPECT_TRUE(FloatExtension::RollChance(1)); }), 1);
    // With nothing to pick, the result is the zero value of the element type.
    EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(ListExtensions::PickRandom(none), 0); }), 0);
    EXPECT_EQ(DrawsOf([&] { ListExtensions::PickRandom(three); }), 1);
    EXPECT_EQ(DrawsOf([&] { ListExtensions::Shuffle(three); }), 3);
    EXPECT_THAT(three, testing::UnorderedElementsAre(1, 2, 3));
}

TEST(RandomHelpers, AConditionalPickMeetsItsConditionOrGivesUp) {
    const std::array numbers{1, 2, 3, 5};
    // Repeated because a pick that ignored its condition could still hit 2 by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ArrayExtensions::PickRandom(numbers, [](int n) { return n % 2 == 0; }), 2);
    EXPECT_EQ(ArrayExtensions::PickRandom(numbers, [](int n) { return n > 9; }), 0);
    EXPECT_EQ(
        EnumUtils::PickRandom<ScreenAxis>([](ScreenAxis axis) { return !Includes(axis, ScreenAxis::X); }),
        ScreenAxis::Y);
}

TEST(RandomHelpers, EachKeyWinsExactlyTheDrawsOfItsWeight) {
    const Weights weights{{'a', 0}, {'b', 1}, {'c', 2}, {'d', 1}};
    for (int seed = 0; seed < 50; ++seed) {
        Random::Seed(seed);
        // The weights add up to 4: draw 0 gives b, draws 1 and 2 give c, draw 3 gives d. The zero
        // weight of a must not win draw 0 although a comes first.
        const char expected = "bccd"[Random::Range(0, 4)];
        Random::Seed(seed);
        EXPECT_EQ(PickRandomByWeight(weights), expected);
    }
    // With a total of zero the first key is returned, and an empty map gives the zero value.
    EXPECT_EQ(PickRandomByWeight(Weights{{'a', 0}, {'b', 0}}), 'a');
    EXPECT_EQ(PickRandomByWeight(Weights{}), 0);
}

TEST(ListExtensions, AddAndRemoveRepeatsEvenOfTheListsOwnElement) {
    std::vector<std::string> list{"a", "b", "a", "c"};
    // The argument refers into the list that is growing, so it must stay valid if the storage
    // moves. Two more copies make four.
    ListExtensions::Add(list, list[0], 2);
    ListExtensions::Add(list, "x", -2);
    EXPECT_EQ(ListExtensions::CountOf(list, "a"), 4);
    EXPECT_EQ(ListExtensions::IndexOf(list, "x"), -1);
    // Here the argument is itself among the removed elements and may be overwritten while others
    // move up.
    ListExtensions::RemoveAll(list, list[0]);
    EXPECT_THAT(list, ElementsAre("b", "c"));
}

TEST(MathUtils, GreatestCommonDivisor) {
    // Signs are those that Euclid's remainders leave: 4 % -6 is 4, -6 % 4 is -2, 4 % -2 is 0, so
    // the result is -2. The last pair matters because INT_MIN % -1 is undefined in C++.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 1}, {{-5}, -5}, {{12, 18, 8}, 2}, {{7, 0}, 7}, {{0, 0}, 0}, {{4, -6}, -2}, {{INT_MIN, -1}, -1}};
    for (const auto& [numbers, divisor] : cases) EXPECT_EQ(ListExtensions::CalculateGCD(numbers), divisor);
}

TEST(MatrixExtensions, TurnsClockwiseAndSearchesRowByRow) {
    Engine::Matrix<char> letters(3, 2);
    // Fills the rows "abc" and "def"; the first index is the column.
    for (int i = 0; i < 6; ++i) letters(i % 3, i / 3) = "abcdef"[i];
    const auto turned = MatrixExtensions::Rotate(letters);
    EXPECT_EQ(turned.Width(), 2);
    // Iteration runs column by column: "def" then "abc", which reads as the rows da, eb, fc.
    EXPECT_EQ(std::string(turned.begin(), turned.end()), "defabc");

    // Now c is at (0, 1) and (2, 0). Searching by rows meets (2, 0) first, searching by columns
    // would not.
    letters(0, 1) = 'c';
    EXPECT_EQ(MatrixExtensions::IndexOf(letters, 'c'), Engine::Vec2i(2, 0));
    EXPECT_EQ(MatrixExtensions::IndexOf(letters, 'z'), Engine::Vec2i(-1, -1));
}

TEST(MatrixExtensions, FindsTheShortestPathAroundWalls) {
    using MatrixExtensions::FindPath;
    const Engine::Matrix<int> square(3, 3);
    const auto open = [](Engine::Vec2i) { return true; };
    const auto walled = [](Engine::Vec2i cell) { return cell != Engine::Vec2i(1, 0); };
    // Several paths of five cells exist; the expected one moves along the second coordinate first,
    // and so does the way back.
    EXPECT_EQ(FindPath(square, {0, 0}, {2, 2}, open), (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(FindPath(square, {2, 2}, {0, 0}, open), (Path{{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(FindPath(square, {0, 0}, {2, 0}, walled), (Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    // Start and target are the same blocked cell, and the path is still that cell.
    EXPECT_EQ(FindPath(square, {1, 0}, {1, 0}, walled), (Path{{1, 0}}));
    EXPECT_EQ(FindPath(Engine::Matrix<int>(3, 1), {0, 0}, {2, 0}, walled), std::nullopt);
}

}  // namespace
}  // namespace Corvane
