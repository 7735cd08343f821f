/*
 * Wraps a plain effect with its holder and skill id, using id 0 for a null info.
 */
#include "match/skills/SkillNetEffectInfo.h"

#include "match/skills/SkillInfo.h"

namespace Match {

SkillNetEffectInfo::SkillNetEffectInfo(Player* player, const SkillEffectData* data, const SkillInfo* info)
    : player_(player), skillTID_(info ? info->skillTID() : 0), effectInfo_(std::make_unique<SkillEffectInfo>(data)) {}

}  // namespace Match
