#include "engine/assets/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

namespace Engine {
namespace {

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

/// The fewest letters to add, remove, replace or swap with a neighbour to turn one into the other.
std::size_t Distance(std::string_view a, std::string_view b) {
    const std::size_t width = b.size() + 1;
    // Three rows of the table: two back, one back and this one.
    std::vector<std::size_t> rows(3 * width);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return rows[i % 3 * width + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                at(i, j) = i + j;
                continue;
            }
            const bool same = SameLetter(a[i - 1], b[j - 1]);
            std::size_t best =
                std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (same ? 0 : 1)});
            if (i > 1 && j > 1 && SameLetter(a[i - 1], b[j - 2]) && SameLetter(a[i - 2], b[j - 1]))
                best = std::min(best, at(i - 2, j - 2) + 1);
            at(i, j) = best;
        }
    }
    return at(a.size(), b.size());
}

/// One slip in the first five letters and one more in every five after, but never the whole name.
std::size_t Tolerance(std::string_view part) {
    constexpr std::size_t kLettersPerSlip = 5;
    return std::min(1 + part.size() / kLettersPerSlip, part.empty() ? 0 : part.size() - 1);
}

/// The folders and the last parts, each within its own tolerance; nothing when either is too far.
std::optional<std::size_t> Slips(std::string_view wrong, std::string_view name) {
    const std::size_t wrongCut = wrong.rfind('/') + 1;
    const std::size_t nameCut = name.rfind('/') + 1;
    const std::size_t folder = Distance(wrong.substr(0, wrongCut), name.substr(0, nameCut));
    const std::size_t last = Distance(wrong.substr(wrongCut), name.substr(nameCut));
    if (folder > Tolerance(wrong.substr(0, wrongCut)) || last > Tolerance(wrong.substr(wrongCut))) {
        return std::nullopt;
    }
    return folder + last;
}

}  // namespace

std::optional<std::string_view> NearestName(std::string_view wrong, std::span<const std::string_view> known) {
    std::optional<std::string_view> nearest;
    std::size_t fewest = SIZE_MAX;
    for (const std::string_view name : known) {
        const std::optional<std::size_t> slips = Slips(wrong, name);
        if (slips && *slips < fewest && name != wrong) {
            nearest = name;
            fewest = *slips;
        }
    }
    return nearest;
}

std::string WithNearestName(std::string_view reason, std::string_view wrong,
                            std::span<const std::string_view> known) {
    const std::optional<std::string_view> nearest = NearestName(wrong, known);
    if (!nearest) return std::string(reason);
    return fmt::format("{}; did you mean `{}`?", reason, *nearest);
}

}  // namespace Engine
