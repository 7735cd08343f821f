/*
 * Resolves a uniform row's id, its expiry and its sort order; a row without table data has id 0.
 */
#include "club/uniform/UniformInfo.h"

#include "engine/platform/WallClock.h"
#include "tables/progression/UniformListTBL.h"

namespace TeamUniform {

int UniformInfo::tID() const { return uniData ? uniData->tID : 0; }

// The end moment itself counts as expired: a timer ending at 12:00 is over at exactly 12:00.
bool UniformInfo::isExpire() const { return !(expireTimer() > Engine::WallClock::Now()); }

int UniformInfo::CompareByDefaultUniform(const UniformInfo& left, const UniformInfo& right) {
    if (left.isDefault() == right.isDefault()) return 0;
    return left.isDefault() ? -1 : 1;
}

int UniformInfo::CompareByUniformID(const UniformInfo& left, const UniformInfo& right) {
    // Compares instead of subtracting, so ids far apart cannot overflow.
    return left.tID() < right.tID() ? -1 : (left.tID() > right.tID() ? 1 : 0);
}

}  // namespace TeamUniform
