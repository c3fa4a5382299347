/*
 * Reads a shot's settings from its asset and then checks the values that a missing-field test
 * cannot judge. Sprite, size and speed must be given; a field left out keeps its declared default,
 * so the trail stays off and the explosion chance 0.
 */
#include "data/actors/projectile_config.h"

namespace Dumbwaiter {

void ProjectileConfig::Describe(Fields& fields) {
    fields.Required("Visual", Visual);
    fields.Optional("Color", Color);
    fields.Required("Size", Size);
    fields.Optional("HasSizeOverTime", HasSizeOverTime);
    fields.Optional("SizeOverTime", SizeOverTime);
    fields.Required("Speed", Speed);
    fields.Optional("Torque", Torque);
    fields.Optional("FollowsTarget", FollowsTarget);
    fields.Optional("FindNewTarget", FindNewTarget);
    fields.Optional("IsAoe", IsAoe);
    fields.Optional("IgnoreObstacles", IgnoreObstacles);
    fields.Optional("ExplodeAtTheEndChance", ExplodeAtTheEndChance);
    fields.Optional("ExplodeRadius", ExplodeRadius);
    fields.Optional("ExplodeEffect", ExplodeEffect);
    fields.Optional("Dimensions", Dimensions);
    fields.Optional("HasTrail", HasTrail);
    fields.Optional("TrailMaterial", TrailMaterial);
    fields.Optional("TrailColor", TrailColor);
    fields.Optional("TrailDuration", TrailDuration);
    fields.Optional("TrailStartWidth", TrailStartWidth);
    fields.Optional("TrailEndWidth", TrailEndWidth);
    fields.Optional("SpecialEffect", SpecialEffect);
    fields.Optional("ArcHeight", ArcHeight);
    // `Required` asks only that a speed is given; this also rejects 0, negative values and NaN,
    // which compares false.
    fields.Check("Speed", "must be above 0", [this] { return Speed > 0; });
    // Fails only when the flag is set and the curve has no keys; with the flag off, an empty curve
    // is accepted.
    fields.Check("SizeOverTime", "needs a key when HasSizeOverTime is set",
                 [this] { return !HasSizeOverTime || !SizeOverTime.keys.empty(); });
}

}  // namespace Dumbwaiter
