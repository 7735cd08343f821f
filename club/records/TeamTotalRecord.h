#pragma once

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"

class TeamRecord;

// One summed batter record and one summed pitcher record of a team, both carrying the user id
// as unique id and card id 0. Owns its two records.
class TeamTotalRecord {
public:
    TeamTotalRecord(int _uID, int _teamTID);

    int userID() const { return userID_; }
    int teamTID() const { return teamTID_; }
    const BatterRecord& batterRecords() const { return batterRecords_; }
    const PitcherRecord& pitcherRecords() const { return pitcherRecords_; }

    void Reset();
    // Positive counters only, as a record's own Add.
    void Add(const BatterRecord& record) { batterRecords_.Add(record); }
    void Add(const PitcherRecord& record) { pitcherRecords_.Add(record); }
    void Add(const TeamRecord& record);

private:
    int userID_ = 0;
    int teamTID_ = 0;
    BatterRecord batterRecords_;
    PitcherRecord pitcherRecords_;
};
