#pragma once

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/StreakRecord.h"
#include "match/data/xPlayerRecord.h"

#include <vector>

namespace Match {

// One team's record values changed since the last report: the latest value per card and
// type, and per pitcher his stamina. A plain value the turn keeper owns.
class TeamKeepData {
public:
    explicit TeamKeepData(int tID);

    void Reset();
    void AddRecord(int cardUID, int cardTID, BatterRecord::Type type, int value);
    void AddRecord(int cardUID, int cardTID, PitcherRecord::Type type, int value);
    void AddRecord(int cardTID, StreakRecord::Type type, StreakRecord::Value value);
    void AddPitcherStamina(int cardTID, int value);

    int userID = 0;
    std::vector<xPlayerRecord> batterRecords;
    std::vector<xPlayerRecord> pitcherRecords;
    std::vector<xStreakRecord> streakRecords;
    std::vector<xPlayerValue> pitcherStamina;
};

}  // namespace Match
