#pragma once

#include "base/Format.h"
#include "club/records/StreakRecord.h"

#include <string>

namespace Match {

// The flat records in which a match's record values travel to the server: one value of a
// batter or pitcher record type (by the list it is in), one streak value, one pitcher's
// stamina, and a runner with the pitcher charged with him.
struct xPlayerRecord {
    int cardUID = 0;
    int cardTID = 0;
    int recordType = 0;
    int recordValue = 0;
    bool operator==(const xPlayerRecord&) const = default;
};

struct xStreakRecord {
    xStreakRecord() = default;
    xStreakRecord(int tid, int type, StreakRecord::Value value) : cardTID(tid), recordType(type), recordValue(value) {}
    xStreakRecord(int tid, int type, int value)
        : cardTID(tid), recordType(type), recordValue(static_cast<std::uint16_t>(value)) {}

    int cardTID = 0;
    int recordType = 0;
    StreakRecord::Value recordValue;
    bool operator==(const xStreakRecord&) const = default;
};

struct xPlayerValue {
    int cardTID = 0;
    int statValue = 0;
    bool operator==(const xPlayerValue&) const = default;
};

// All zero means no runner.
struct xRunnerData {
    int cardTID = 0;
    int pitcherTID = 0;
    std::string ToString() const { return Text::Format("{0}/{1}", cardTID, pitcherTID); }
    bool operator==(const xRunnerData&) const = default;
};

}  // namespace Match
