/*
 * Reads a set of pools from its asset; an entry must name its template, while a left-out count
 * stays 0.
 */
#include "corvane/object_pooler/object_pools_so.h"

namespace Corvane {

void Pool::Describe(Fields& fields) {
    fields.Required("poolBehaviour", poolBehaviour);
    fields.Optional("initCount", initCount);
}

void ObjectPoolsSO::Describe(Fields& fields) {
    fields.Optional("pools", pools);
}

}  // namespace Corvane
