/*
 * Reads the ids and the level from the skill row, giving 0 for each when there is no row.
 */
#include "match/skills/SkillInfo.h"

#include "tables/progression/SkillListTBL.h"

namespace Match {

int SkillInfo::skillTID() const { return data ? data->skillID : 0; }
int SkillInfo::conditionID() const { return data ? data->conditionID : 0; }
int SkillInfo::effectID() const { return data ? data->effectID : 0; }
int SkillInfo::level() const { return data ? data->skillLevel : 0; }

}  // namespace Match
