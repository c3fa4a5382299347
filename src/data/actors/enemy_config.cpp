/*
 * Adds an enemy's own fields to the shared ones; of those added, only the body sprite is required.
 */
#include "data/actors/enemy_config.h"

namespace Dumbwaiter {

void EnemyConfig::Describe(Fields& fields) {
    EntityConfig::Describe(fields);
    fields.Optional("MovementSpeed", MovementSpeed);
    fields.Optional("InGameCurrencyReward", InGameCurrencyReward);
    fields.Optional("BodyOffset", BodyOffset);
    fields.Required("Body", Body);
}

}  // namespace Dumbwaiter
