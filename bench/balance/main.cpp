// Plays the shipped campaign with the bot and reports whether it is balanced as intended.
// Usage: dumbwaiter_balance [processes] [seeds]

#include <string>

#include <fmt/format.h>

#include "balance/in_parallel.h"
#include "balance/report.h"

namespace {

using namespace Balance;

constexpr int kDefaultSeeds = 30;
/// More than the first level's earnings can buy, so that it is the foods that are missed.
constexpr int kHeroLevelWithoutFood = 3;

Results Play(int processes, int seeds) {
    const auto forEachSeed = [&](const auto& play) {
        return InParallel(seeds, processes, [&](int index) { return play(index + 1); });
    };
    return {forEachSeed([](int seed) { return PlayLevel(0, Bot::Style::Sensible, 1, seed); }),
            forEachSeed(
                [](int seed) { return PlayLevel(1, Bot::Style::BuysNothing, kHeroLevelWithoutFood, seed); }),
            forEachSeed(PlayCampaign)};
}

}  // namespace

int main(int argc, char** argv) try {
    const int processes = argc > 1 ? std::stoi(argv[1]) : 1;
    const int seeds = argc > 2 ? std::stoi(argv[2]) : kDefaultSeeds;
    if (processes < 1 || seeds < 1) throw std::invalid_argument("it takes at least one process and one seed");

    fmt::print("Playing {} seeds a row in {} processes.\n\n", seeds, processes);
    const Results results = Play(processes, seeds);
    fmt::print("{}\n", LevelTable(results.campaigns));
    return PrintAims(JudgeAims(results)) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "dumbwaiter_balance: {}\n", error.what());
    return 2;
}
