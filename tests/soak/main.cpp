/*
 * Runs the soak scenario named on the command line with the given seed and amount, and reports the
 * result as the exit code. All scenarios share one signature, so a single map both finds them and
 * lists them in the usage text.
 */
#include <cstdlib>
#include <map>
#include <string>

#include "soak/failure.h"
#include "soak/scenarios.h"

int main(int count, char** arguments) {
    const std::map<std::string, void (*)(std::uint64_t, int)> scenarios{
        {"random_play", Soak::RandomPlay},     {"frame_rates", Soak::FrameRates},
        {"many_runs", Soak::ManyRuns},         {"kills", Soak::Kills},
        {"damaged_saves", Soak::DamagedSaves}, {"damaged_assets", Soak::DamagedAssets},
    };
    // The count includes the program's own name. It is tested first, so a missing argument is not
    // looked up.
    if (count != 4 || !scenarios.contains(arguments[1])) {
        fmt::print(stderr, "Usage: dumbwaiter_soak SCENARIO SEED AMOUNT\nScenarios:");
        for (const auto& [name, play] : scenarios) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return EXIT_FAILURE;
    }
    try {
        scenarios.at(arguments[1])(std::stoull(arguments[2]), std::stoi(arguments[3]));
        return EXIT_SUCCESS;
    } catch (const Soak::Failure& failure) {
        // Any other exception is left to end the process, so that a debugger stops where it was thrown.
        fmt::print(stderr, "{} with seed {}: {}\n", arguments[1], arguments[2], failure.what());
        return EXIT_FAILURE;
    }
}
