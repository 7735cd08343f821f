#pragma once

#include "club/card/PlayerBase.h"
#include "tables/card/CardKindType.h"
#include "tables/card/IRating.h"

#include <memory>
#include <optional>
#include <vector>

// One skill slot of a card: the skill id and its level, 0 while the skill is locked.
class PlayerBase::SkillInfo : public IRating {
public:
    SkillInfo() = default;
    explicit SkillInfo(int skillID) : skillID(skillID) {}
    SkillInfo(int skillID, int skillLevel) : skillID(skillID), skillLevel(skillLevel) {}

    SkillInfo Clone() const { return *this; }
    void SetLevel(int level) { skillLevel = level; }
    bool isValid() const { return skillLevel > 0; }
    bool IsValid() const { return isValid(); }
    // The skill row's rating for the id and level; 0 without such a row.
    int GetRating() const override;

    int skillID = 0;
    int skillLevel = 0;
};

// A card's skill slots in slot order. The list is missing for a card kind without a kind row.
class PlayerBase::SkillBase : public IRating {
public:
    // An empty list.
    SkillBase() : lstPlayerSkill(std::in_place) {}
    // The kind's number of slots, each with the skill id of the card's skill row at level 0.
    SkillBase(CardKindType cardKind, int cardTID);

    int skillCount() const { return lstPlayerSkill ? static_cast<int>(lstPlayerSkill->size()) : 0; }
    bool isExistPlayerSkill() const { return skillCount() > 0; }
    void AddSkill(const SkillInfo& info);
    // Sets the level of the slot at index; an index at or past skillCount is ignored.
    void AddSkill(int index, int level);
    // Null for an index at or past skillCount.
    SkillInfo* GetSkillInfoByIndex(int index);
    SkillInfo* GetSkillInfoBySkillID(int skillID);
    // Copies of the slots above level 0, in order; locked slots are dropped.
    std::unique_ptr<SkillBase> Clone() const;
    int GetRating() const override;

    std::optional<std::vector<SkillInfo>> lstPlayerSkill;
};
