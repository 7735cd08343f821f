#pragma once

#include "club/records/BatterRecord.h"
#include "club/records/IRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/StreakRecord.h"

#include <memory>
#include <optional>
#include <vector>

// A team's record book for one match or one season. The book owns its lists; the records in
// them may be shared with other holders: the plain inserts store the caller's object, the merges
// store clones. Streak records exist only in the book of the user's own team.
class TeamRecord {
public:
    using BatterList = std::vector<std::shared_ptr<BatterRecord>>;
    using PitcherList = std::vector<std::shared_ptr<PitcherRecord>>;
    using StreakList = std::vector<std::shared_ptr<StreakRecord>>;
    using RecordList = std::vector<std::shared_ptr<IRecord>>;

    TeamRecord(int _uID, int _teamTID, bool isUser);

    int userID() const { return userID_; }
    int teamTID() const { return teamTID_; }
    const BatterList& batterRecords() const { return batterRecords_; }
    const PitcherList& pitcherRecords() const { return pitcherRecords_; }
    const std::optional<StreakList>& streakRecords() const { return streakRecords_; }

    void Reset();

    // Null when both ids are 0; otherwise the first record matching every non-zero id.
    std::shared_ptr<BatterRecord> FindBatterRecord(int _uID, int _TID) const;
    std::shared_ptr<PitcherRecord> FindPitcherRecord(int _uID, int _TID) const;
    std::shared_ptr<StreakRecord> FindStreakRecord(int _uID, int _TID) const;

    // With overlapCheck the record found for the inserted one's ids is removed first.
    void InsertBatterRecord(std::shared_ptr<BatterRecord> record, bool overlapCheck);
    void InsertPitcherRecord(std::shared_ptr<PitcherRecord> record, bool overlapCheck);
    void InsertStreakRecord(std::shared_ptr<StreakRecord> record, bool overlapCheck);

    void RemoveBatterRecord(int _uID, int _TID);
    void RemovePitcherRecord(int _uID, int _TID);
    void RemoveStreakRecord(int _uID, int _TID);

    // The found record, or a new empty one appended.
    std::shared_ptr<BatterRecord> MakeBatterRecord(int _uID, int _TID, int _teamTID);
    std::shared_ptr<PitcherRecord> MakePitcherRecord(int _uID, int _TID, int _teamTID);
    std::shared_ptr<StreakRecord> MakeStreakRecord(int _uID, int _TID, int _teamTID);

    // Merges into the record with the same ids, or appends a clone; never stores `record`.
    std::shared_ptr<BatterRecord> AddBatterRecord(const BatterRecord& record);
    std::shared_ptr<PitcherRecord> AddPitcherRecord(const PitcherRecord& record);
    std::shared_ptr<StreakRecord> CopyStreakRecord(const StreakRecord& record, bool isLastValue);

    void GatherBatterRecord(BatterList& outRecord, bool clone) const;
    void GatherPitcherRecord(PitcherList& outRecord, bool clone) const;
    void GatherStreakRecord(StreakList& outRecord, bool clone) const;

    // `records` becomes a new list of the book's own records; true when it is not empty.
    bool GatherBatterLineupRecord(std::optional<RecordList>& records) const;
    bool GatherPitcherLineupRecord(std::optional<RecordList>& records) const;
    bool GatherStreakLineupRecord(std::optional<RecordList>& records) const;

    // Sums through the indexer, so negative counters count too.
    BatterRecord GetTeamBatterRecord() const;
    PitcherRecord GetTeamPitcherRecord() const;

    std::vector<int> GatherHoldPitcherIDs() const;
    void GatherHoldPitcherIDs(std::optional<std::vector<int>>& pIDs) const;

private:
    int userID_ = 0;
    int teamTID_ = 0;
    BatterList batterRecords_;
    PitcherList pitcherRecords_;
    std::optional<StreakList> streakRecords_;
};
