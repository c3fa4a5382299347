/*
 * Checks that the frame rate decides neither how often a hero hits nor whether a run is won. For
 * each level, FrameRates first compares one hero's hits at the rates in kRates, then has a bot
 * play the level at each of them. Within a check one app serves all the rates, so its state is set
 * anew before each measurement.
 */
#include "engine/core/random.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "soak/failure.h"
#include "soak/invariants.h"
#include "soak/scenarios.h"
#include "support/fight_app.h"

namespace Soak {
namespace {

using namespace Dumbwaiter;
using Testing::FightApp;

constexpr std::array kRates{20, 30, 60, 144};

/// Alone against a target that neither moves nor dies.
int HitsOf(FightApp& app, const HeroConfig& hero, int rate) {
    constexpr float kSeconds = 20;
    SaveHandler::SetHeroSlot(hero, 0);
    SaveHandler::EmptyHeroSlot(1);
    app.host.frameTime = 1.0F / static_cast<float>(rate);
    app.OpenShop();
    FightApp::Spawn(Vec2(FightApp::Hero().Object().Position()) + Vec2(1, 4));
    // Drops the sounds of the setup, so that only hits within the measured seconds are counted.
    app.host.sounds.clear();
    app.RunFor(kSeconds);
    return app.host.TimesPlayed("basic_hit");
}

void CheckShotsHit(int heroIndex) {
    // A cooldown ends on a whole frame, so slow frames cost a few shots.
    constexpr double kLeastShare = 0.75;
    FightApp app;
    app.Open(kHomeScene);
    const std::vector<const HeroConfig*>& heroes = ConfigManager::Require().HeroList;
    const HeroConfig& hero = *heroes[heroIndex % heroes.size()];

    std::vector<int> hits;
    for (const int rate : kRates) hits.push_back(HitsOf(app, hero, rate));
    // The text names four counts, so it has to change along with kRates.
    const std::string tally =
        fmt::format("{} hits {}, {}, {} and {} times", hero.SaveKey, hits[0], hits[1], hits[2], hits[3]);
    // With a best count of 40, a worst of 31 passes and 30 fails. No hits at any rate fails too,
    // as 0 is not above 0.
    Require(std::ranges::min(hits) > kLeastShare * std::ranges::max(hits), "{}", tally);
    fmt::print("{}; ", tally);
}

/// With heroes so strong that only missing could lose the run.
void CheckRunEnds(std::uint64_t seed, int level) {
    constexpr int kHeroLevel = 50;
    Testing::GameApp app;
    Testing::GameApp::SkipTutorials();
    app.Open(kHomeScene);
    const std::vector<const HeroConfig*>& heroes = ConfigManager::Require().HeroList;
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot) {
        const HeroConfig& hero = *heroes[(level + slot) % heroes.size()];
        SaveHandler::SetHeroSlot(hero, slot);
        SaveHandler::SetHeroLevel(hero, kHeroLevel);
    }

    fmt::print("level {} is won in", level + 1);
    for (const int rate : kRates) {
        app.host.frameTime = 1.0F / static_cast<float>(rate);
        // The seed and the level are set again for each rate, so that no run depends on what the
        // one before left behind.
        Engine::Random::Seed(seed);
        SaveHandler::SetGameCurrentLevel(level);
        app.Open(kGameScene);
        Testing::Bot bot(app);
        const Testing::Bot::Run run = bot.PlayRun();
        Require(run.won, "level {} at {} frames a second is {} on floor {}", level + 1, rate,
                run.ended ? "lost" : "stuck", run.floorsCleared + 1);
        CheckFrame(app);
        bot.Continue();
        fmt::print(" {:.0f} s", run.seconds);
    }
    fmt::print("\n");
}

}  // namespace

void FrameRates(std::uint64_t seed, int levels) {
    constexpr int kLevelCount = 6;
    for (int i = 0; i < levels; ++i) {
        // Wraps around: seed 4 with three levels plays 4, 5 and 0.
        const int level = static_cast<int>((seed + i) % kLevelCount);
        CheckShotsHit(level);
        CheckRunEnds(seed, level);
    }
}

}  // namespace Soak
