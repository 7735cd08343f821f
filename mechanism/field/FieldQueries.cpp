/*
 * Keeps one shared query table, which a reset overwrites in place.
 */
#include "mechanism/field/FieldQueries.h"

namespace Vesk::Mechanism {

FieldQueries& FieldQueries::Get() {
    static FieldQueries queries;
    return queries;
}

void FieldQueries::Reset() { Get() = FieldQueries{}; }

}  // namespace Vesk::Mechanism
