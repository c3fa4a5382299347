#pragma once

#include <string>
#include <vector>

#include "balance/plays.h"

namespace Balance {

/// One entry for each seed.
struct Results {
    std::vector<Bot::Run> firstLevel;
    std::vector<Bot::Run> secondLevelWithoutFood;
    std::vector<Campaign> campaigns;
};

/// What the campaign is meant to be like, and how it turned out.
struct Aim {
    std::string text;
    std::string figure;
    bool isMet = false;
};

/// How each level went in the campaigns, for the designer: a row for each.
std::string LevelTable(const std::vector<Campaign>& campaigns);
std::vector<Aim> JudgeAims(const Results& results);
/// Each aim with its figure; answers whether all are met.
bool PrintAims(const std::vector<Aim>& aims);

}  // namespace Balance
