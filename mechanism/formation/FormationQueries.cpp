#include "mechanism/formation/FormationQueries.h"

namespace Vesk::Mechanism {

FormationQueries& FormationQueries::Get() {
    static FormationQueries queries;
    return queries;
}

void FormationQueries::Reset() { Get() = FormationQueries{}; }

}  // namespace Vesk::Mechanism
