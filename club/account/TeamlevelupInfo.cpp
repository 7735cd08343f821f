/*
 * Pairs each experience value with its table row at the time it is set, so both setters must run
 * before a level rise can show.
 */
#include "club/account/TeamlevelupInfo.h"

void TeamlevelupInfo::SetPrevExp(std::int64_t exp) {
    prevExp_ = exp;
    prevData_ = TeamLevelTBL::GetDataByExp(exp);
}

void TeamlevelupInfo::SetCurrExp(std::int64_t exp) {
    currExp_ = exp;
    currData_ = TeamLevelTBL::GetDataByExp(exp);
}
