/*
 * Judges made-up results, so the expected verdicts can be worked out by hand. One overload of
 * Played makes a single run and the other strings such runs into a campaign; these fill a Results,
 * whose aims Unmet reduces to the failed ones as text. The last test feeds a campaign straight to
 * LevelTable and checks the printed rows.
 */
#include "balance/report.h"

#include <gmock/gmock.h>

namespace Balance {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Won and lost runs both last 180 seconds; a win clears 5 floors with a 20 second boss fight, a
// loss 2 floors and no boss time.
Bot::Run Played(bool won) {
    constexpr int kFloors = 5;
    constexpr float kMinutes = 3;
    Bot::Run run{.ended = true, .won = won, .floorsCleared = won ? kFloors : 2, .seconds = kMinutes * 60};
    run.paidShops = 4;
    run.affordableShops = 3;
    run.bossSeconds = won ? 20 : 0;
    return run;
}

/// Two passes of as many levels as `firstPass` has: each level lost one run fewer than its tries, then won;
/// the campaign stops after `levelsCleared`.
Campaign Played(const std::vector<int>& firstPass, const std::vector<int>& secondPass, int levelsCleared) {
    Campaign campaign;
    campaign.levelsInAPass = static_cast<int>(firstPass.size());
    // Both passes in one list, so the level index runs on: with six levels a pass, index 6 is the
    // first level of the second pass.
    std::vector<int> tries = firstPass;
    tries.insert(tries.end(), secondPass.begin(), secondPass.end());
    for (int level = 0; level < levelsCleared; ++level) {
        // With 3 tries, attempts 1 and 2 are lost and 3 is won. The slots already exist and at()
        // does not grow them, so too many attempts throw.
        for (int attempt = 1; attempt <= tries.at(level); ++attempt)
            campaign.attempts.at(campaign.attemptCount++) = {level, Played(attempt == tries[level])};
    }
    campaign.levelsCleared = levelsCleared;
    return campaign;
}

// Joins an aim's text with its figure, so a case pins down the wording and the numbers together.
std::vector<std::string> Unmet(const Results& results) {
    std::vector<std::string> unmet;
    for (const Aim& aim : JudgeAims(results)) {
        if (!aim.isMet) unmet.push_back(aim.text + ": " + aim.figure);
    }
    return unmet;
}

TEST(BalanceReportTest, EveryLevelOfBothPassesOfASixLevelCampaignIsJudged) {
    // The passes add up to 10 and 16 runs: inside 8 to 18, rising from first to second, and 26 in
    // all against a limit of 72.
    const std::vector<int> easy = {1, 2, 2, 1, 2, 2};
    const std::vector<int> harder = {2, 3, 3, 2, 3, 3};
    // In the second case the 20 tries on one level lift the first pass to 28 runs, which breaks
    // its range, the limit of 5 tries and the rise to the second pass's 16. The total of 44 still
    // fits within 72, so that aim is not listed. The third case stops one level short and fails
    // only the aim about finishing.
    const struct {
        std::vector<int> firstPass;
        int levelsCleared;
        std::vector<std::string> unmet;
    } cases[] = {
        {easy, 12, {}},
        {{1, 2, 2, 1, 2, 20},
         12,
         {"Every campaign clears the first pass's 6 levels in 8 to 18 runs: median 28, 28 to 28",
          "None of them takes more than 5 tries at the median: at most 20",
          "The second pass takes more runs: median 16, 16 to 16"}},
        {easy, 11, {"Every campaign ends its second pass within 72 runs in all: at least 11 levels cleared"}},
    };
    for (const auto& c : cases) {
        const Results results{std::vector(10, Played(true)),
                              std::vector(10, Played(false)),
                              {Played(c.firstPass, harder, c.levelsCleared)}};
        EXPECT_THAT(Unmet(results), UnorderedElementsAreArray(c.unmet)) << c.firstPass.back();
    }
}

TEST(BalanceReportTest, AWonBossFightIsJudgedByItsShortest) {
    const std::string aim = "A won boss fight lasts at least 15 seconds, so the shaft's end arrives";
    // Five levels a pass, so the 10 levels cleared below complete both passes and leave only the
    // boss aim to fail.
    const std::vector<int> tries = {1, 2, 2, 1, 2};
    const struct {
        float shortest;
        std::vector<std::string> unmet;
    } cases[] = {
        {15, {}},
        {120, {}},
        {14.5F, {aim + ": median 20, 14.5 to 20"}},
    };
    for (const auto& c : cases) {
        std::vector<Bot::Run> won(10, Played(true));
        // Only one of ten runs changes. At 14.5 the median stays 20 and yet the aim fails, so the
        // minimum decides; 15 itself still passes, and 120 merely leaves 20 as the shortest.
        won.back().bossSeconds = c.shortest;
        const Results results{won, std::vector(10, Played(false)), {Played(tries, {2, 3, 3, 2, 3}, 10)}};
        EXPECT_THAT(Unmet(results), UnorderedElementsAreArray(c.unmet)) << c.shortest;
    }
}

TEST(BalanceReportTest, TheTableHasARowForEachLevelOfBothPasses) {
    const std::string table = LevelTable({Played({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 7}, 12)});
    // Two lines besides the twelve rows, one row for each level of both passes.
    EXPECT_EQ(std::ranges::count(table, '\n'), 2 + 12);
    // Row 12 is the second pass's last level, whose 7 tries appear as 7.0 and as 7. The leading
    // newline ties the match to the start of a row.
    EXPECT_THAT(table, HasSubstr("\n   12    7.0    7 "));
}

}  // namespace
}  // namespace Balance
