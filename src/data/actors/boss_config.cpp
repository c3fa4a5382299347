/*
 * Loads a boss's settings and passes the health and damage multipliers on to its minion sub-waves.
 */
#include "data/actors/boss_config.h"

namespace Dumbwaiter {

void BossConfig::Describe(Fields& fields) {
    EntityConfig::Describe(fields);
    fields.Optional("TargetPriority", TargetPriority);
    fields.Optional("BodyOffset", BodyOffset);
    fields.Required("Body", Body);
    fields.Required("Trinket", Trinket);
    fields.Optional("MinionSpawnByHealthPercent", MinionSpawnByHealthPercent);
}

void BossConfig::CalculateMinionSpawns(float healthMultiplier, float dpsMultiplier) {
    for (auto& [threshold, subWave] : MinionSpawnByHealthPercent) {
        // A threshold may have no sub-wave and is then skipped. The entries are bound by
        // reference, so the stored sub-waves are updated.
        if (subWave) subWave->CalculateStats(healthMultiplier, dpsMultiplier);
    }
}

}  // namespace Dumbwaiter
