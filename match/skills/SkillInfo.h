#pragma once

struct SkillData;

namespace Match {

// One skill a match player holds: its level row of the skill list, and whether it is taken to
// have taken hold. The row belongs to the skill table and is only read during the match.
class SkillInfo {
public:
    explicit SkillInfo(const SkillData* data) : data(data) {}

    int skillTID() const;
    int conditionID() const;
    int effectID() const;
    int level() const;
    void SetAcitve(bool active) { isActive = active; }

    const SkillData* data = nullptr;
    bool isActive = false;
};

}  // namespace Match
