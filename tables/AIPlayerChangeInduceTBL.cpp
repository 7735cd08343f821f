/*
 * Loads the rules for suggesting a pitcher change and finds the first one that fits the state of
 * the match. LoadData turns rows into lstData in file order, and Check_Condition walks them in
 * that order, so a narrow rule must stand before a broad one to be chosen.
 */
#include "tables/AIPlayerChangeInduceTBL.h"

#include "base/Format.h"
#include "base/TableLoadError.h"
#include "base/TableReader.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "match/player/Player.h"

std::string AIPlayerChangeInduceTBL::ToString() const {
    return Text::Format("AIPlayerChangeInduceTBL({0})", lstData.size());
}

bool AIPlayerChangeInduceTBL::Initialize() { return LoadData("TBL", "AIPlayerChangeInduce"); }

bool AIPlayerChangeInduceTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    try {
        while (auto row = reader.NextRow()) {
            AIPlayerChangeInduceData data;
            data.uid = row->Int(0);
            data.position = row->Text(1).empty() ? PlayerPosition::Max : static_cast<PlayerPosition>(row->Int(1));
            data.inning = row->Int(2);
            data.lostPoint = row->Int(3);
            data.situation = static_cast<AIPlayerChangeInduceData::E_ScoreSituation>(row->Int(4));
            data.minStamina = row->Float(5);
            data.stringNo = row->Int(6);
            // Added after all columns are read, so a row that throws halfway leaves nothing
            // behind: an error in the third row keeps two.
            lstData.push_back(data);
        }
    } catch (const TableLoadError& e) {
        Engine::Debug::LogWarning(e.what());
    }
    return true;
}

bool AIPlayerChangeInduceTBL::Check_Condition(const Match::Player* pitcher, int inning,
                                              AIPlayerChangeInduceData::E_ScoreSituation situation,
                                              int& stringNo) const {
    stringNo = 0;
    const PitcherRecord* record = pitcher ? pitcher->pitcherRec() : nullptr;
    if (!record) return false;
    const int earnedRuns = record->GetRecord(PitcherRecord::Type::ER);
    for (const AIPlayerChangeInduceData& row : lstData) {
        // Position has to be equal; the tests below it each have a value that switches them off.
        if (row.position != pitcher->position()) continue;
        if (row.inning >= 0 && row.inning != inning) continue;
        // A lostPoint of 3 skips a pitcher with 2 earned runs and accepts 3 or more.
        if (row.lostPoint >= 0 && earnedRuns < row.lostPoint) continue;
        if (row.situation != AIPlayerChangeInduceData::E_ScoreSituation::None && row.situation != situation) continue;
        // With minStamina 0.3, a remaining rate of 0.5 is skipped, while 0.3 or 0.2 fits.
        if (row.minStamina >= 0.0f && row.minStamina < pitcher->remainStaminaRate()) continue;
        stringNo = row.stringNo;
        return true;
    }
    return false;
}
