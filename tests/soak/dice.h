#pragma once

#include <iterator>
#include <random>

namespace Soak {

/// A scenario's own randomness, which leaves the game's draws alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator(seed) {}

    std::uint64_t Seed() { return generator(); }
    /// Both ends included.
    int Roll(int min, int max) { return min + static_cast<int>(generator() % (max - min + 1)); }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(generator); }
    bool OneIn(int count) { return Roll(1, count) == 1; }
    auto Pick(const auto& choices) { return choices[generator() % std::size(choices)]; }

private:
    std::mt19937_64 generator;
};

}  // namespace Soak
