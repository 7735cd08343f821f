#pragma once

#include "club/records/IRecord.h"
#include "club/records/TeamRecord.h"

#include <memory>
#include <vector>

// The players' season records, one record book per club of the league.
class SeasonRecord {
public:
    SeasonRecord() { teamRecord.reserve(5); }

    // Null when the club has no book.
    std::shared_ptr<TeamRecord> Find(int teamID) const;
    // A book of the same club is replaced by a new, empty one at the end.
    void Add(int teamID);
    // Into the book of the record's club, replacing that player's earlier record; nothing for a
    // club outside the league or a record that is neither a batter nor a pitcher record.
    void UpdateRecord(const std::shared_ptr<IRecord>& record);
    void Clear() { teamRecord.clear(); }

    std::vector<std::shared_ptr<TeamRecord>> teamRecord;
};
