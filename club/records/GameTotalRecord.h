#pragma once

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The pair of records a card carries for its own accumulated play. The records are shared: a
// clone holds the same record objects as its source.
class GameTotalRecord {
public:
    // Ids only; no records.
    GameTotalRecord(int _uID, int _TID);
    // Ids, main position and a new empty pair of records (their own ids 0), as a card makes it.
    GameTotalRecord(int _uID, int _TID, std::uint8_t _position);

    int uniqueID() const { return uniqueID_; }
    int cardTID() const { return cardTID_; }
    std::uint8_t position() const { return position_; }
    const std::shared_ptr<BatterRecord>& batterRecord() const { return batterRecord_; }
    const std::shared_ptr<PitcherRecord>& pitcherRecord() const { return pitcherRecord_; }

    bool isPitcher() const { return position_ == 10 || position_ == 11 || position_ == 12; }
    void SetBaseInfo(std::uint8_t _position) { position_ = _position; }
    void Reset();

    // Ids and the two record references; not the position.
    void CopyTo(GameTotalRecord& objRecord) const;
    std::shared_ptr<GameTotalRecord> Clone() const;

    template <class... Args>
    void LOG(std::string_view, const Args&...) const {}

private:
    std::shared_ptr<BatterRecord> batterRecord_;
    std::shared_ptr<PitcherRecord> pitcherRecord_;
    int uniqueID_ = 0;
    int cardTID_ = 0;
    std::uint8_t position_ = 0;
};
