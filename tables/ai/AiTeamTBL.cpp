/*
 * Reads a computer team and serves its lineup slots by index. ReadRow fills slots 0 to 25 without
 * gaps, which is what lets the lineup's size act as the upper bound in GetAiLineupData.
 */
#include "tables/ai/AiTeamTBL.h"

#include "base/Format.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

const AiLineupData* AiTeamData::GetAiLineupData(int index) const {
    if (index < 0 || index >= lineupCount()) return nullptr;
    const auto it = dicAiLineupData.find(index);
    return it == dicAiLineupData.end() ? nullptr : &it->second;
}

void AiTeamData::AddLineupData(const AiLineupData& slot) {
    // The first entry for an index stays. The error line prints tID, so ReadRow sets it before
    // adding slots.
    if (dicAiLineupData.contains(slot.index)) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : AiLineupData ( tID : {1}/ index : {2} ) is overlap error!",
                                             AiTeamTBL::Inst().ToString(), tID, slot.index));
        return;
    }
    dicAiLineupData.try_emplace(slot.index, slot);
}

AiTeamData AiTeamTBL::ReadRow(const TableRow& row) {
    AiTeamData team;
    team.tID = row.Int(0);
    team.teamID = row.Int(1);
    // A running column is needed because slots differ in width: slots 0 to 8 take two cells each
    // (2 to 19), slots 9 to 25 one each (20 to 36), which puts the uniform at 37.
    size_t col = 2;
    for (int slot = 0; slot < 26; ++slot) {
        AiLineupData lineup;
        lineup.index = slot;
        lineup.aiPlayerID = row.Int(col++);
        // The nine starters name their field position; every later slot carries its own number.
        lineup.posType = static_cast<PlayerPosition>(slot <= 8 ? row.Int(col++) : slot);
        team.AddLineupData(lineup);
    }
    team.uniformID = row.Int(37);
    team.badgeID = row.Int(38);
    for (int slot = 0; slot < 4; ++slot) team.AddTeamBuff({slot, row.Int(39 + static_cast<size_t>(slot))});
    return team;
}
