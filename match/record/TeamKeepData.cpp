/*
 * Collects the latest record values of one team in flat lists until Reset empties them. Each add
 * searches its list first and overwrites a matching entry, so a list holds one entry per key
 * however often a value changes.
 */
#include "match/record/TeamKeepData.h"

namespace Match {

namespace {

// The key is cardTID with type; cardUID is stored but not compared. The value replaces the old
// one: 1 and then 3 for the same key leaves a single entry of 3, not 4.
void Keep(std::vector<xPlayerRecord>& list, int cardUID, int cardTID, int type, int value) {
    for (xPlayerRecord& r : list) {
        if (r.cardTID == cardTID && r.recordType == type) {
            r.recordValue = value;
            return;
        }
    }
    list.push_back({cardUID, cardTID, type, value});
}

}  // namespace

TeamKeepData::TeamKeepData(int tID) : userID(tID) {
    // Reserved sizes only spare reallocations; the lists may grow past them.
    batterRecords.reserve(18);
    pitcherRecords.reserve(18);
    streakRecords.reserve(10);
    pitcherStamina.reserve(7);
}

void TeamKeepData::Reset() {
    batterRecords.clear();
    pitcherRecords.clear();
    streakRecords.clear();
    pitcherStamina.clear();
}

void TeamKeepData::AddRecord(int cardUID, int cardTID, BatterRecord::Type type, int value) {
    // The type becomes a plain int here, so only the separate lists tell batting types from
    // pitching types.
    Keep(batterRecords, cardUID, cardTID, static_cast<int>(type), value);
}

void TeamKeepData::AddRecord(int cardUID, int cardTID, PitcherRecord::Type type, int value) {
    Keep(pitcherRecords, cardUID, cardTID, static_cast<int>(type), value);
}

void TeamKeepData::AddRecord(int cardTID, StreakRecord::Type type, StreakRecord::Value value) {
    const int t = static_cast<int>(type);
    for (xStreakRecord& r : streakRecords) {
        if (r.cardTID == cardTID && r.recordType == t) {
            r.recordValue = value;
            return;
        }
    }
    streakRecords.emplace_back(cardTID, t, value);
}

void TeamKeepData::AddPitcherStamina(int cardTID, int value) {
    for (xPlayerValue& v : pitcherStamina) {
        if (v.cardTID == cardTID) {
            v.statValue = value;
            return;
        }
    }
    pitcherStamina.push_back({cardTID, value});
}

}  // namespace Match
