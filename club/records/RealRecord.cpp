/*
 * Fills, guards and renders the season figures a card holds in one fixed array of floats. Table
 * rows enter through SetBaseRecord and SetRecord, which drop values not above 0; access by index
 * ends in At and Put, where the range checks sit.
 */
#include "club/records/RealRecord.h"

#include "club/records/RecordCalc.h"
#include "tables/card/PlayerBaseRecordTBL.h"

#include <cmath>

RealRecord::RealRecord(int _uID, int _TID, int _teamTID) : uniqueID_(_uID), cardTID_(_TID), teamTID_(_teamTID) {}

void RealRecord::SetBaseRecord(const PlayerBaseRecordData* row) {
    if (row == nullptr) return;
    for (int i = 0; i < static_cast<int>(PlayerBaseRecord::Max); ++i) {
        SetRecord(static_cast<PlayerBaseRecord>(i), row->baseRecord[static_cast<size_t>(i)]);
    }
}

void RealRecord::SetRecord(PlayerBaseRecord type, float value) {
    // A zero, a negative or NaN fails this test and leaves the slot's earlier value, so filling a
    // used record again needs Reset first.
    if (value > 0.0f) Put(static_cast<int>(type), value);
}

float RealRecord::At(int index) const {
    return index >= 0 && index < static_cast<int>(record_.size()) ? record_[static_cast<size_t>(index)] : 0.0f;
}

void RealRecord::Put(int index, float value) {
    if (index >= 0 && index < static_cast<int>(record_.size())) record_[static_cast<size_t>(index)] = value;
}

void RealRecord::SetBaseInfo(std::uint8_t _position, int _year) {
    position_ = _position;
    year_ = _year;
}

bool RealRecord::isPitcher() const { return position_ == 10 || position_ == 11 || position_ == 12; }

std::string RealRecord::InningString() const {
    // The product in single precision, the nudge in double: 123.333 * 3 lands just under 370.
    const float thirds = Inning() * 3.0f;
    const double outs = std::trunc(static_cast<double>(thirds) + 0.01);
    // The negated less-than also catches NaN; casting NaN or a value beyond int would be
    // undefined.
    if (!(outs < 2147483647.0)) return RecordCalc::InningString(2147483647);  // a corrupt table value
    return RecordCalc::InningString(static_cast<int>(outs));
}

void RealRecord::CopyTo(RealRecord& objRecord) const {
    objRecord.uniqueID_ = uniqueID_;
    objRecord.cardTID_ = cardTID_;
    objRecord.teamTID_ = teamTID_;
    objRecord.year_ = year_;
    objRecord.record_ = record_;
}

std::shared_ptr<RealRecord> RealRecord::Clone() const {
    auto clone = std::make_shared<RealRecord>(uniqueID_, cardTID_, teamTID_);
    // The clone's position stays 0, so isPitcher answers false on it until SetBaseInfo runs.
    CopyTo(*clone);
    return clone;
}
