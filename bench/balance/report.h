#pragma once

#include <vector>

#include "balance/plays.h"

namespace Balance {

/// One entry for each seed.
struct Results {
    std::vector<Bot::Run> firstLevel;
    std::vector<Bot::Run> secondLevelWithoutFood;
    std::vector<Campaign> campaigns;
};

/// How each level went in the campaigns, for the designer.
void PrintLevels(const std::vector<Campaign>& campaigns);
/// Each aim with its figure; answers whether all are met.
bool PrintAims(const Results& results);

}  // namespace Balance
