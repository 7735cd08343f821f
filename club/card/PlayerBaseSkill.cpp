/*
 * Fills a card's skill slots from the design tables, then looks them up, levels, copies and rates
 * them. The constructor decides which slots exist, and the lookups return pointers into the same
 * vector, so a caller's change lands in the card itself. A missing list is read as having no
 * slots.
 */
#include "club/card/PlayerBaseSkill.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/SkillListTBL.h"

int PlayerBase::SkillInfo::GetRating() const {
    const SkillData* row = SkillListTBL::GetData(skillID, skillLevel);
    return row ? row->GetRating() : 0;
}

PlayerBase::SkillBase::SkillBase(CardKindType cardKind, int cardTID) {
    const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(static_cast<int>(cardKind));
    // Leaving here keeps the list absent, whereas a missing skill row below leaves it present but
    // empty.
    if (!kind) return;
    lstPlayerSkill.emplace();
    const PlayerSkillData* row = PlayerSkillTBL::GetData(cardTID);
    if (!row) return;
    const int rowCount = static_cast<int>(row->skill.size());
    if (kind->skillMaxCount > rowCount) {
        // The row holds five ids; a kind asking for more gets the five.
        Engine::Debug::LogError(Text::Format("[CARD] card({0}) kind({1}) skillMaxCount {2} exceeds the {3} skills of its row",
                                             cardTID, static_cast<int>(cardKind), kind->skillMaxCount, rowCount));
    }
    // With a skillMaxCount of 3, the ids at 0, 1 and 2 are taken, each at level 0.
    for (int i = 0; i < kind->skillMaxCount && i < rowCount; ++i) {
        lstPlayerSkill->emplace_back(row->skill[static_cast<std::size_t>(i)]);
    }
}

void PlayerBase::SkillBase::AddSkill(const SkillInfo& info) {
    if (!lstPlayerSkill) lstPlayerSkill.emplace();
    // Growing the vector can move its slots, so pointers from the lookups must not be kept across
    // this call.
    lstPlayerSkill->push_back(info);
}

void PlayerBase::SkillBase::AddSkill(int index, int level) {
    if (SkillInfo* slot = GetSkillInfoByIndex(index)) slot->SetLevel(level);
}

PlayerBase::SkillInfo* PlayerBase::SkillBase::GetSkillInfoByIndex(int index) {
    if (index < 0 || index >= skillCount()) return nullptr;
    return &(*lstPlayerSkill)[static_cast<std::size_t>(index)];
}

PlayerBase::SkillInfo* PlayerBase::SkillBase::GetSkillInfoBySkillID(int skillID) {
    if (!lstPlayerSkill) return nullptr;
    // The first match wins, so a duplicated id resolves to its lowest slot.
    for (SkillInfo& slot : *lstPlayerSkill) {
        if (slot.skillID == skillID) return &slot;
    }
    return nullptr;
}

std::unique_ptr<PlayerBase::SkillBase> PlayerBase::SkillBase::Clone() const {
    auto copy = std::make_unique<SkillBase>();
    if (lstPlayerSkill) {
        for (const SkillInfo& slot : *lstPlayerSkill) {
            // Dropping a slot shifts the later ones: levels 2, 0, 1 end up at indexes 0 and 1 of
            // the copy.
            if (slot.isValid()) copy->lstPlayerSkill->push_back(slot.Clone());
        }
    }
    return copy;
}

int PlayerBase::SkillBase::GetRating() const {
    int rating = 0;
    if (lstPlayerSkill) {
        for (const SkillInfo& slot : *lstPlayerSkill) rating += slot.GetRating();
    }
    return rating;
}
