/*
 * Keeps one program-wide pointer to the throw checks, without owning it; Get returns null until
 * Install has set one.
 */
#include "mechanism/defense/DPlayFacts.h"

namespace Vesk::Mechanism {

namespace {
const IDThrowMotionChecks*& InstalledChecks() {
    static const IDThrowMotionChecks* checks = nullptr;
    return checks;
}
}  // namespace

void IDThrowMotionChecks::Install(const IDThrowMotionChecks* checks) { InstalledChecks() = checks; }
const IDThrowMotionChecks* IDThrowMotionChecks::Get() { return InstalledChecks(); }

}  // namespace Vesk::Mechanism
