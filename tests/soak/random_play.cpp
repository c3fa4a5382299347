/*
 * Spends a budget of random frames in turns, each on a game of its own that random input plays and
 * the bot must then finish. One Dice made from the seed runs through all turns, so an extra roll
 * in one turn changes those that follow. The sounds heard are added up over the turns and printed
 * at the end.
 */
#include "soak/failure.h"
#include "soak/monkey.h"
#include "soak/scenarios.h"

namespace Soak {
namespace {

constexpr int kLongestTurn = 20000;

/// How far the random input got, told by the sounds that it caused.
struct Reach {
    void Add(const Engine::HeadlessHost& host) {
        for (auto& [clip, count] : sounds) count += host.TimesPlayed(clip);
    }

    std::map<std::string, int> sounds{{"purchase_complete", 0}, {"place_item", 0}, {"upgrade_button", 0},
                                      {"popup_open", 0},        {"wave_start", 0}, {"boss_theme", 0},
                                      {"win_game", 0},          {"lose_game", 0}};
};

int PlayTurn(Dice& dice, int frames, bool isFresh, Reach& reach) {
    PlayerApp app({}, dice.Seed());
    if (!isFresh) app.Advance(dice);
    app.Relaunch();

    Monkey monkey(app, dice);
    const int played = monkey.Play(frames);
    monkey.LetGo();
    // Counted before the bot takes over, or its purchases and fights would pass for the reach of
    // the random input.
    reach.Add(app.host);

    // Random play may leave another frame time behind, so the bot gets a fixed one.
    app.host.frameTime = 1.0F / 30;
    app.PlayToTheEnd();
    return played;
}

}  // namespace

void RandomPlay(std::uint64_t seed, int frames) {
    Dice dice(seed);
    Reach reach;
    int played = 0;
    int turns = 0;
    for (; played < frames; ++turns) {
        const bool isFresh = (seed + turns) % 2 == 0;
        // Capped by what is left of the budget: with 500 frames to go, a roll of 8000 asks for
        // 500. The last move may run over, so the loop tests for fewer frames, not for an exact
        // sum.
        played += PlayTurn(dice, std::min(dice.Roll(1, kLongestTurn), frames - played), isFresh, reach);
    }
    fmt::print("{} random frames, {} take-overs; heard", played, turns);
    for (const auto& [clip, count] : reach.sounds) fmt::print(" {} {}", count, clip);
    fmt::print("\n");
}

}  // namespace Soak
