/*
 * Accumulates a team's batter and pitcher counters in two summary records; adding a whole book
 * adds its non-null records one by one, so adding the same book twice counts it twice.
 */
#include "club/records/TeamTotalRecord.h"

#include "club/records/TeamRecord.h"

TeamTotalRecord::TeamTotalRecord(int _uID, int _teamTID)
    : userID_(_uID), teamTID_(_teamTID), batterRecords_(_uID, 0, _teamTID), pitcherRecords_(_uID, 0, _teamTID) {}

void TeamTotalRecord::Reset() {
    batterRecords_.Reset();
    pitcherRecords_.Reset();
}

void TeamTotalRecord::Add(const TeamRecord& record) {
    for (const auto& batter : record.batterRecords()) {
        if (batter) Add(*batter);
    }
    for (const auto& pitcher : record.pitcherRecords()) {
        if (pitcher) Add(*pitcher);
    }
}
