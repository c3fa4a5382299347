/*
 * Starts the game on randomly damaged saves and assets, and checks that it recovers or refuses
 * them in a known way. DamagedSaves and DamagedAssets each draw every choice from one Dice, so a
 * seed repeats its damage. A launch reads real bytes, passes them through Damage, hands the result
 * to a PlayerApp and, if the game gets that far, sends it through LookAround. The answers are only
 * tallied, while a broken rule leaves as an exception and ends the scenario.
 */
#include <fstream>
#include <sstream>

#include "engine/assets/problems.h"
#include "engine/audio/ogg.h"
#include "engine/audio/sound_clip.h"
#include "engine/storage/save_store.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "soak/failure.h"
#include "soak/invariants.h"
#include "soak/monkey.h"
#include "soak/scenarios.h"
#include "support/fight_app.h"
#include "support/test_app_graphics.h"

namespace Soak {
namespace {

using namespace Dumbwaiter;
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::stringstream contents;
    // A file that cannot be opened reads as an empty string, which LaunchOnDamagedSave relies on
    // when there is no journal.
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

/// Cut short, or with some bytes changed, or with a stretch zeroed or dropped.
std::string Damage(std::string bytes, Dice& dice) {
    // An empty file has no offset to draw: `last` would be -1 and the roll would divide by zero.
    if (bytes.empty()) return bytes;
    const auto somewhere = [&] {
        // Files begin with what matters most.
        const int last = static_cast<int>(bytes.size()) - 1;
        return static_cast<std::size_t>(dice.Roll(0, dice.OneIn(4) ? std::min(last, 100) : last));
    };
    const std::size_t start = somewhere();
    // Clamped to the end of the file. With 100 bytes and a start of 90 it is at most 10, so that
    // zeroing a stretch does not make the file longer.
    const std::size_t length = std::min<std::size_t>(dice.Roll(1, 300), bytes.size() - start);
    switch (dice.Roll(0, 3)) {
        case 0: return bytes.erase(start);
        case 1: return bytes.erase(start, length);
        case 2: return bytes.replace(start, length, length, '\0');
        default:
            for (int count = dice.Roll(1, 20); count > 0; --count) {
                // Rolls may repeat a place or hit the value already there, so the result can equal
                // the input.
                const std::size_t at = somewhere();
                bytes[at] = static_cast<char>(dice.Roll(0, UCHAR_MAX));
            }
            return bytes;
    }
}

/// A sound file with a value that the game would never write.
void StoreNonsense(Dice& dice) {
    constexpr std::array kKeys{"SoftCurrency", "GameReachedLevel",     "GameCurrentLevel",  "Slot_0",
                               "Slot_1",       "HeroData_Basil_Level", "engine/muted/music"};
    const char* key = dice.Pick(kKeys);
    // The kind of value is drawn apart from the key, so a level may be stored as text.
    if (dice.OneIn(2))
        return Engine::SaveStore::Get().SetString(key, dice.Pick(std::array{"", "Basil", "\xff<b>"}));
    Engine::SaveStore::Get().SetInt(key, dice.Pick(std::array{INT_MIN, -1, 0, 1000, INT_MAX}));
}

/// Through both scenes and into a fight.
void LookAround(PlayerApp& app) {
    constexpr float kFightSeconds = 8;
    // At 20 frames a second, eight seconds take 160 frames.
    app.host.frameTime = 1.0F / 20;
    app.Open(kHomeScene);
    app.Open(kGameScene);
    Testing::Bot bot(app);
    if (bot.WaitForShop(kFightSeconds)) bot.Battle();
    app.RunFor(kFightSeconds);
}

/// Answers whether the save was given up.
bool LaunchOnDamagedSave(Dice& dice) {
    PlayerApp app({}, dice.Seed());
    app.Advance(dice);
    StoreNonsense(dice);
    const fs::path save = app.SaveFolder() / "save.db";
    const fs::path journal = app.SaveFolder() / "save.db-wal";
    // As a killed process leaves them, or as one that quit.
    if (dice.OneIn(2)) app.Quit();
    // Copied before the second Quit, so that whatever quitting does to the two files is undone
    // when the copies are written back.
    std::map<fs::path, std::string> files{{save, Read(save)}, {journal, Read(journal)}};
    app.Quit();
    // An empty journal has nothing to damage, so the save is taken without a roll. The reference
    // points into the map, so from the next line on `files` holds the damaged bytes.
    std::string& victim = files[files[journal].empty() || dice.OneIn(2) ? save : journal];
    victim = Damage(victim, dice);
    for (const auto& [file, contents] : files) std::ofstream(file, std::ios::binary) << contents;

    app.Boot();
    const fs::path aside = app.SaveFolder() / "save.db.damaged-1";
    const bool isGivenUp = fs::exists(aside);
    if (isGivenUp) {
        // Compared with the bytes written just before the launch, damage included, so moving the
        // save aside must not alter it.
        Require(Read(aside) == files[save], "the damaged save was changed");
        Require(app.warnings.size() == 1, "{} warnings about a damaged save", app.warnings.size());
        Require(!Engine::SaveStore::Get().Has(kSoftCurrencyKey), "the new save is not fresh");
    }

    constexpr int kCoins = 123;
    PlayerApp::SkipTutorials();
    SaveHandler::SetSoftCurrency(kCoins);
    // Taken before the next Boot, so that a failure shows what the first launch on the damaged
    // files reported.
    const std::string complaint = app.warnings.empty() ? "no complaint" : app.warnings.back();
    app.Boot();
    Require(SaveHandler::SoftCurrency() == kCoins, "progress is no longer saved ({})", complaint);
    LookAround(app);
    CheckFrame(app);
    return isGivenUp;
}

/// By kind, so that the few sounds, shaders and scenes get their turn.
std::vector<std::vector<fs::path>> ListAssets() {
    std::map<fs::path, std::vector<fs::path>> byFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Testing::BuiltAssets())) {
        // The first part of the relative path is the kind: "a/b/c.png" goes under "a". A file
        // directly in the root is a kind of its own.
        const fs::path name = entry.path().lexically_relative(Testing::BuiltAssets());
        if (entry.is_regular_file()) byFolder[*name.begin()].push_back(name);
    }
    std::vector<std::vector<fs::path>> kinds;
    for (auto& [folder, names] : byFolder) {
        // Directories are listed in no fixed order, so without sorting a seed could pick different
        // files elsewhere.
        std::ranges::sort(names);
        kinds.push_back(std::move(names));
    }
    return kinds;
}

// Played means that LookAround came to its end, Refused that a DataError named the file, and
// Stopped that a scene lacked something it needs.
enum class Outcome { Played, Refused, Stopped };

Outcome LaunchOnDamagedAsset(const fs::path& name, const Testing::OffscreenWindow& window, Dice& dice) {
    // Flushed before the launch, so that even a crash leaves the name of the file in the output.
    fmt::print("{}\n", name.string());
    std::fflush(stdout);
    try {
        PlayerApp app({{name, Damage(Read(Testing::BuiltAssets() / name), dice)}}, dice.Seed());
        PlayerApp::SkipTutorials();
        // Pictures, glyphs and shaders are only really read for drawing.
        if (name.extension() != ".yaml" && name.extension() != ".ogg") {
            window.Attach(app);
            app.Boot();
        }
        // Nor does a headless host decode a sound.
        if (name.extension() == ".ogg")
            Engine::Ogg::Decode(
                Testing::FightApp::Asset<Engine::SoundClip>(name.stem().string()).OggVorbis());
        LookAround(app);
        return Outcome::Played;
    } catch (const Engine::DataError& error) {
        Require(std::string_view(error.what()).starts_with("assets/"), "no file is named in: {}",
                error.what());
        return Outcome::Refused;
    } catch (const std::logic_error& error) {
        // A scene cut between two objects is still well formed. `main` logs what it lacks, and exits.
        if (!std::string_view(error.what()).starts_with("There is no ")) throw;
        return Outcome::Stopped;
    }
}

}  // namespace

void DamagedSaves(std::uint64_t seed, int launches) {
    Dice dice(seed);
    int givenUp = 0;
    for (int launch = 0; launch < launches; ++launch) givenUp += LaunchOnDamagedSave(dice) ? 1 : 0;
    fmt::print("{} damaged saves: {} moved aside, {} still readable\n", launches, givenUp,
               launches - givenUp);
}

void DamagedAssets(std::uint64_t seed, int launches) {
    Dice dice(seed);
    const Testing::OffscreenWindow window({135, 240});
    const auto kinds = ListAssets();
    std::map<Outcome, int> counts;
    // The folder is drawn before the file. With folders of 3 and 300 files, each of the 3 has a
    // chance of 1 in 6 instead of 1 in 303.
    for (int launch = 0; launch < launches; ++launch)
        ++counts[LaunchOnDamagedAsset(dice.Pick(dice.Pick(kinds)), window, dice)];
    fmt::print("{} damaged assets: {} refused, {} stopped for a missing part, {} played with\n", launches,
               counts[Outcome::Refused], counts[Outcome::Stopped], counts[Outcome::Played]);
}

}  // namespace Soak
