/*
 * Counts how long each of a player's streaks has run and the longest it has reached. Values are
 * read and written as copies, so changing a Value has no effect on the record until it is put
 * back. Clone goes through CopyTo, so both copy by the same rule.
 */
#include "club/records/StreakRecord.h"

#include "base/Format.h"
#include "club/records/RecordCompare.h"

#include <limits>

// The value only decides whether the streak goes on; its size is not added. Renew(3) on (4, 4)
// gives (5, 5), and on (1, 5) it gives (2, 5).
bool StreakRecord::Value::Renew(int value) {
    if (value < 1) return false;
    // Held at the top of its 16 bits, so a very long streak is never read as broken.
    if (ongoing < std::numeric_limits<std::uint16_t>::max()) ++ongoing;
    if (ongoing > maximum) maximum = ongoing;
    return true;
}

// The best length survives: (3, 5) becomes (0, 5).
bool StreakRecord::Value::Break() {
    if (ongoing == 0) return false;
    ongoing = 0;
    return true;
}

std::string StreakRecord::Value::ToString() const { return Text::Format("{0}, Max({1})", ongoing, maximum); }

int StreakRecord::Value::CompareByOngoing(const Value& left, const Value& right) {
    return RecordCompare::Up(left.ongoing, right.ongoing);
}

int StreakRecord::Value::CompareByMaxinum(const Value& left, const Value& right) {
    return RecordCompare::Up(left.maximum, right.maximum);
}

StreakRecord::StreakRecord(int _uID, int _TID, int _teamTID) : uniqueID_(_uID), cardTID_(_TID), teamTID_(_teamTID) {}

StreakRecord::Value StreakRecord::At(int index) const {
    return index >= 0 && index < static_cast<int>(record_.size()) ? record_[static_cast<size_t>(index)] : Value();
}

void StreakRecord::Put(int index, Value value) {
    if (index >= 0 && index < static_cast<int>(record_.size())) record_[static_cast<size_t>(index)] = value;
}

void StreakRecord::CopyTo(StreakRecord& objRecord, bool isLastValue) const {
    objRecord.uniqueID_ = uniqueID_;
    objRecord.cardTID_ = cardTID_;
    objRecord.teamTID_ = teamTID_;
    for (size_t i = 0; i < record_.size(); ++i) {
        const Value& v = record_[i];
        // With isLastValue (3, 5) is copied as (3, 3), else unchanged.
        objRecord.record_[i] = isLastValue ? Value(v.ongoing, v.ongoing) : v;
    }
}

std::shared_ptr<StreakRecord> StreakRecord::Clone(bool isLastValue) const {
    auto clone = std::make_shared<StreakRecord>(uniqueID_, cardTID_, teamTID_);
    CopyTo(*clone, isLastValue);
    return clone;
}
