/*
 * Kills the game in the middle of a write to its save, and checks that a purchase or a win was
 * stored whole or not at all. For each kill, a forked victim notes in shared memory what the save
 * holds before and after a deal, arms Fuse and plays the deal until a write ends it. The surviving
 * process then boots on what is left and compares it with both ledgers.
 */
#include <csignal>

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "soak/dice.h"
#include "soak/failure.h"
#include "soak/scenarios.h"
#include "support/fight_app.h"

namespace Soak {
namespace {

using namespace Dumbwaiter;
using Testing::FightApp;

/// What an upgrade and a payout change.
struct Ledger {
    bool operator==(const Ledger&) const = default;

    int coins = 0;
    int heroLevel = 0;
    int reachedLevel = 0;
};

/// In memory that the victim shares with the process that outlives it.
struct Deal {
    Ledger before;
    Ledger after;
};

/// Counts the writes that SQLite makes while it is armed, and kills the process in the middle of one.
struct Fuse {
    static ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
        // The count sinks only while armed. Starting from 3, two writes pass and the third brings
        // it to 0 and is the fatal one.
        if (!isArmed || --writesLeft > 0) return pwrite64(file, bytes, count, offset);
        // Of 4096 bytes, 0, 2048 or all 4096 reach the file, for 0, 1 or 2 halves.
        std::ignore = pwrite64(file, bytes, count * halvesWritten / 2, offset);
        return raise(SIGKILL);
    }

    static void Install(int writes, int halves) {
        writesLeft = writes;
        halvesWritten = halves;
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        // Which of the two calls SQLite uses depends on how it was built, so both are replaced.
        for (const char* call : {"pwrite", "pwrite64"})
            files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(Write));
    }

    static inline bool isArmed = false;
    static inline int writesLeft = 0;
    static inline int halvesWritten = 0;
};

const HeroConfig& Basil() {
    return FightApp::Asset<HeroConfig>("heroes/basil");
}

Ledger ReadLedger() {
    return {SaveHandler::SoftCurrency(), SaveHandler::GetHeroLevel(Basil()), SaveHandler::GameReachedLevel()};
}

void Strike(Deal& deal, const Ledger& change, const auto& play) {
    const Ledger now = ReadLedger();
    // Has to be complete before the fuse is armed, since the process may die at any write after
    // that. From 1000 coins and hero level 1, a change of -200 and 1 gives 800 and 2.
    deal = {
        now,
        {now.coins + change.coins, now.heroLevel + change.heroLevel, now.reachedLevel + change.reachedLevel}};
    Fuse::isArmed = true;
    play();
    Fuse::isArmed = false;
    Require(ReadLedger() == deal.after, "a deal that was left alone did not come off");
}

void Upgrade(FightApp& app, Deal& deal) {
    constexpr float kSettleSeconds = 0.4F;
    // Back to level 1 for each deal, so that the price is always that of level 2.
    SaveHandler::SetHeroLevel(Basil(), 1);
    SaveHandler::SetSoftCurrency(SaveHandler::SoftCurrency() + 1000);
    app.Open(kHomeScene);
    for (const char* button : {"HeroesTab", "HeroesScreen/Content/Portrait"}) {
        app.Tap(app.Object(button));
        app.RunFor(kSettleSeconds);
    }
    Strike(deal, {.coins = -Basil().UpgradeCosts->GetCostForLevel(2), .heroLevel = 1},
           [&] { app.Tap(app.Object("HeroPanel/UpgradeButton")); });
}

void WinRun(FightApp& app, Deal& deal) {
    SaveHandler::SetGameCurrentLevel(0);
    // Starts from 0, so that the win raises the reached level by the one that the ledger expects.
    SaveHandler::SetGameReachedLevel(0);
    app.OpenShop();
    app.bot.Battle();
    Strike(deal, {.coins = FightApp::Fight().CurrentLevel().DefaultWaveSoftCurrency, .reachedLevel = 1},
           [&] { std::ignore = app.RunUntil([] { return FightApp::Fight().IsGameOver(); }, 60); });
    app.bot.Continue();
}

[[noreturn]] void PlayUntilKilled(FightApp& app, Deal& deal, Dice dice, bool upgrades) {
    constexpr int kMostWrites = 6;
    // Bounds both the fuse and the number of deals. The fuse is not renewed between deals, so six
    // deals with at least one armed write each use up even the longest one.
    Fuse::Install(dice.Roll(1, kMostWrites), dice.Roll(0, 2));
    try {
        app.Boot();
        for (int deals = 0; deals < kMostWrites; ++deals) upgrades ? Upgrade(app, deal) : WinRun(app, deal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Ends the copy without running the destructors and exit handlers it inherited. The parent
    // takes this status for a failure, as it accepts nothing but SIGKILL.
    _exit(EXIT_FAILURE);
}

}  // namespace

void Kills(std::uint64_t seed, int kills) {
    Dice dice(seed);
    FightApp app("Waves: [test/wave]");
    app.host.frameTime = 1.0F / 20;
    void* shared = mmap(nullptr, sizeof(Deal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "cannot share memory");
    Deal& deal = *new (shared) Deal;

    int made = 0;
    for (int kill = 0; kill < kills; ++kill) {
        // An open SQLite connection must not be carried across a fork, so the app quits first.
        app.Quit();
        // Drawn before the fork, so that the parent's dice advance by one seed per kill, whatever
        // the victim rolls.
        const Dice victimDice(dice.Seed());
        const pid_t victim = fork();
        if (victim == 0) PlayUntilKilled(app, deal, victimDice, kill % 2 == 0);
        int status = 0;
        Require(victim > 0 && waitpid(victim, &status, 0) == victim, "cannot start a process");
        Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                "the process was not killed while saving");

        app.Boot();
        if (!app.warnings.empty()) throw Failure("the save does not open: " + app.warnings.front());
        const Ledger found = ReadLedger();
        Require(found == deal.before || found == deal.after, "half a deal: {} coins, hero level {}, level {}",
                found.coins, found.heroLevel, found.reachedLevel);
        made += found == deal.after ? 1 : 0;
    }
    munmap(shared, sizeof(Deal));
    fmt::print("{} kills: {} deals made whole, {} not at all\n", kills, made, kills - made);
}

}  // namespace Soak
