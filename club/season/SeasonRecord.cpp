/*
 * Keeps one record book per club and routes each incoming record to the book of its club. Books
 * come only from Add, so UpdateRecord finds nothing to fill until the clubs have been added.
 */
#include "club/season/SeasonRecord.h"

#include <algorithm>

std::shared_ptr<TeamRecord> SeasonRecord::Find(int teamID) const {
    const auto found = std::find_if(teamRecord.begin(), teamRecord.end(),
                                    [teamID](const std::shared_ptr<TeamRecord>& t) { return t->teamTID() == teamID; });
    return found != teamRecord.end() ? *found : nullptr;
}

void SeasonRecord::Add(int teamID) {
    std::erase_if(teamRecord, [teamID](const std::shared_ptr<TeamRecord>& t) { return t->teamTID() == teamID; });
    teamRecord.push_back(std::make_shared<TeamRecord>(teamID, teamID, false));
}

void SeasonRecord::UpdateRecord(const std::shared_ptr<IRecord>& record) {
    if (!record) return;
    const std::shared_ptr<TeamRecord> book = Find(record->teamTID());
    if (!book) return;
    // The type picks the branch and the cast confirms the class; a record that fails its cast is
    // dropped.
    if (record->recordType() != RecordType::Batter) {
        if (auto pitcher = std::dynamic_pointer_cast<PitcherRecord>(record)) book->InsertPitcherRecord(pitcher, true);
    } else if (auto batter = std::dynamic_pointer_cast<BatterRecord>(record)) {
        book->InsertBatterRecord(batter, true);
    }
}
