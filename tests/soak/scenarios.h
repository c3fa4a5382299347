#pragma once

#include <cstdint>

/// Each scenario depends on its seed alone, and throws `Failure` at the first thing that is wrong.
namespace Soak {

/// Random input on fresh and advanced saves, after which the bot must be able to finish a run.
void RandomPlay(std::uint64_t seed, int frames);
/// The bot plays each of that many levels at 20, 30, 60 and 144 frames a second.
void FrameRates(std::uint64_t seed, int levels);
/// Nothing may pile up from run to run.
void ManyRuns(std::uint64_t seed, int runs);
/// Kills a process of the game in the middle of saving an upgrade or a payout.
void Kills(std::uint64_t seed, int kills);
void DamagedSaves(std::uint64_t seed, int launches);
void DamagedAssets(std::uint64_t seed, int launches);

}  // namespace Soak
