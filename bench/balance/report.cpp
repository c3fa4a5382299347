#include "balance/report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace Balance {
namespace {

using Run = Bot::Run;
using Runs = std::vector<Run>;

/// One figure of each of some things; all its statistics are 0 when there are none.
class Sample {
public:
    Sample(const auto& things, const auto& figure) {
        for (const auto& thing : things) values.push_back(static_cast<double>(std::invoke(figure, thing)));
        if (values.empty()) values.push_back(0);
        std::ranges::sort(values);
    }

    double Min() const { return values.front(); }
    double Max() const { return values.back(); }
    double Median() const { return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2; }
    double Sum() const { return std::accumulate(values.begin(), values.end(), 0.0); }
    double Mean() const { return Sum() / static_cast<double>(values.size()); }
    double Percent() const { return 100 * Mean(); }
    std::string Spread() const {
        return fmt::format("median {:.3g}, {:.3g} to {:.3g}", Median(), Min(), Max());
    }

private:
    std::vector<double> values;
};

Runs RunsAt(const std::vector<Campaign>& campaigns, int first, int last) {
    Runs runs;
    for (const Campaign& campaign : campaigns) {
        for (const Attempt& attempt : campaign.Attempts()) {
            if (first <= attempt.levelIndex && attempt.levelIndex < last) runs.push_back(attempt.run);
        }
    }
    return runs;
}

Runs Won(Runs runs) {
    std::erase_if(runs, [](const Run& run) { return !run.won; });
    return runs;
}

Sample Tries(const std::vector<Campaign>& campaigns, int first, int last) {
    return {campaigns, [&](const Campaign& campaign) { return campaign.AttemptsAt(first, last); }};
}

class Aims {
public:
    void Row(std::string aim, std::string figure, bool isMet) {
        rows.push_back({std::move(aim), std::move(figure), isMet});
    }

    std::vector<Aim> rows;
};

void CheckSingleLevels(Aims& aims, const Results& results) {
    const double wins = Sample(results.firstLevel, &Run::won).Percent();
    aims.Row("The starting heroes win level 1 at least 90% of the time", fmt::format("{:.0f}%", wins),
             wins >= 90);
    const double losses = 100 - Sample(results.secondLevelWithoutFood, &Run::won).Percent();
    aims.Row("Buying nothing loses level 2 at least 90% of the time", fmt::format("{:.0f}%", losses),
             losses >= 90);
}

/// As many as the data lists: all campaigns play the same.
int LevelsInAPass(const std::vector<Campaign>& campaigns) {
    return campaigns.empty() ? 0 : campaigns.front().levelsInAPass;
}

void CheckCampaigns(Aims& aims, const std::vector<Campaign>& campaigns) {
    // Seven to fifteen runs for five levels.
    constexpr double kFewestRunsPerLevel = 1.4;
    constexpr int kMostRunsPerLevel = 3;
    constexpr double kMostTriesAtTheMedian = 5;

    const int levels = LevelsInAPass(campaigns);
    const auto fewest = static_cast<int>(std::lround(kFewestRunsPerLevel * levels));
    const int most = kMostRunsPerLevel * levels;
    const Sample cleared(campaigns, &Campaign::levelsCleared);
    const Sample first = Tries(campaigns, 0, levels);
    aims.Row(fmt::format("Every campaign clears the first pass's {} levels in {} to {} runs", levels, fewest,
                         most),
             first.Spread(), cleared.Min() >= levels && first.Min() >= fewest && first.Max() <= most);

    double mostTries = 0;
    for (int level = 0; level < levels; ++level)
        mostTries = std::max(mostTries, Tries(campaigns, level, level + 1).Median());
    aims.Row(fmt::format("None of them takes more than {} tries at the median", kMostTriesAtTheMedian),
             fmt::format("at most {}", mostTries), mostTries <= kMostTriesAtTheMedian);

    const Sample second = Tries(campaigns, levels, 2 * levels);
    aims.Row("The second pass takes more runs", second.Spread(), second.Median() > first.Median());
    const int limit = campaigns.empty() ? 0 : campaigns.front().AttemptLimit();
    aims.Row(fmt::format("Every campaign ends its second pass within {} runs in all", limit),
             fmt::format("at least {} levels cleared", cleared.Min()), cleared.Min() == 2 * levels);
}

void CheckRuns(Aims& aims, const Results& results) {
    Runs runs = RunsAt(results.campaigns, 0, 2 * LevelsInAPass(results.campaigns));
    runs.insert(runs.end(), results.firstLevel.begin(), results.firstLevel.end());

    const Sample minutes(Won(runs), [](const Run& run) { return run.seconds / 60; });
    aims.Row("A won run lasts 2 to 6 minutes", minutes.Spread(), minutes.Min() >= 2 && minutes.Max() <= 6);
    const Sample boss(Won(runs), &Run::bossSeconds);
    aims.Row("A won boss fight lasts at least 15 seconds, so the shaft's end arrives", boss.Spread(),
             boss.Min() >= 15);
    const double affordable =
        100 * Sample(runs, &Run::affordableShops).Sum() / Sample(runs, &Run::paidShops).Sum();
    aims.Row("From the second floor on, most shops offer something affordable",
             fmt::format("{:.0f}%", affordable), affordable > 50);

    runs.insert(runs.end(), results.secondLevelWithoutFood.begin(), results.secondLevelWithoutFood.end());
    const Sample ended(runs, &Run::ended);
    aims.Row("Every run ends", fmt::format("{} of {}", ended.Sum(), runs.size()), ended.Min() > 0);
}

}  // namespace

std::string LevelTable(const std::vector<Campaign>& campaigns) {
    std::string table =
        "        tries      won runs:                       all runs:\n"
        "level   mean  max  seconds  boss  health  tier 3   health after each floor\n";
    auto out = std::back_inserter(table);
    for (int level = 0; level < 2 * LevelsInAPass(campaigns); ++level) {
        const Runs runs = RunsAt(campaigns, level, level + 1);
        const Runs won = Won(runs);
        const Sample tries = Tries(campaigns, level, level + 1);
        fmt::format_to(out, "{:5} {:6.1f} {:4} {:8.0f} {:5.0f} {:6.0f}% {:6.0f}%  ", level + 1, tries.Mean(),
                       tries.Max(), Sample(won, &Run::seconds).Mean(), Sample(won, &Run::bossSeconds).Mean(),
                       Sample(won, &Run::healthLeft).Percent(),
                       Sample(won, [](const Run& run) { return run.highestTier >= 3; }).Percent());
        for (int floor = 0; floor < Sample(runs, &Run::floorsCleared).Max(); ++floor)
            fmt::format_to(out, "{:4.0f}", Sample(runs, [&](const Run& run) {
                                               return run.healthAfterFloor.at(floor);
                                           }).Percent());
        table += '\n';
    }
    return table;
}

std::vector<Aim> JudgeAims(const Results& results) {
    Aims aims;
    CheckSingleLevels(aims, results);
    CheckCampaigns(aims, results.campaigns);
    CheckRuns(aims, results);
    return aims.rows;
}

bool PrintAims(const std::vector<Aim>& aims) {
    std::size_t width = 0;
    for (const Aim& aim : aims) width = std::max(width, aim.text.size());
    for (const Aim& aim : aims)
        fmt::print("{:<7} {:<{}} {}\n", aim.isMet ? "met" : "NOT MET", aim.text, width, aim.figure);
    return std::ranges::all_of(aims, &Aim::isMet);
}

}  // namespace Balance
