/*
 * Pairs a card's batter and pitcher records, which Reset clears in place, so other holders of the
 * same records see them emptied too.
 */
#include "club/records/GameTotalRecord.h"

GameTotalRecord::GameTotalRecord(int _uID, int _TID) : uniqueID_(_uID), cardTID_(_TID) {}

GameTotalRecord::GameTotalRecord(int _uID, int _TID, std::uint8_t _position)
    : batterRecord_(std::make_shared<BatterRecord>()),
      pitcherRecord_(std::make_shared<PitcherRecord>()),
      uniqueID_(_uID),
      cardTID_(_TID),
      position_(_position) {}

void GameTotalRecord::Reset() {
    // Either pointer is null when the object was made from ids alone.
    if (batterRecord_) batterRecord_->Reset();
    if (pitcherRecord_) pitcherRecord_->Reset();
}

void GameTotalRecord::CopyTo(GameTotalRecord& objRecord) const {
    objRecord.uniqueID_ = uniqueID_;
    objRecord.cardTID_ = cardTID_;
    objRecord.batterRecord_ = batterRecord_;
    objRecord.pitcherRecord_ = pitcherRecord_;
}

std::shared_ptr<GameTotalRecord> GameTotalRecord::Clone() const {
    // The position is not carried over: it stays 0 in the clone, and isPitcher is false, until
    // SetBaseInfo is called.
    auto clone = std::make_shared<GameTotalRecord>(uniqueID_, cardTID_);
    CopyTo(*clone);
    return clone;
}
