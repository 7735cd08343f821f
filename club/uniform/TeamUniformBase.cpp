/*
 * Ties an owned uniform to its table row and derives its id and rating from it.
 */
#include "club/uniform/TeamUniformBase.h"

#include "tables/progression/UniformListTBL.h"

TeamUniformBase::TeamUniformBase(int tID) : uniformData(UniformListTBL::GetData(tID)) {}

void TeamUniformBase::SetExpireTime(int seconds) {
    // The flag is only ever set here: a later time of 0 or more does not end unlimited ownership.
    if (seconds < 0) isUnlimited = true;
    expireTimer.Active(seconds);
}

int TeamUniformBase::uniformID() const { return uniformData ? uniformData->tID : 0; }

int TeamUniformBase::GetRating() const {
    if (!uniformData) return 0;
    return isHave() ? uniformData->rating : 0;
}
