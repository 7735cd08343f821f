#pragma once

#include "base/EnumNames.h"

#include <cstdint>

VESK_ENUM(RecordType, int, (Batter, 0), (Pitcher, 1), (Streak, 2), (Real, 3), (Total, 4), (Max, 5))

// Length of the counter array of both player record kinds.
VESK_ENUM(RecordCount, int, (Max, 18))

// The identity every record kind shows to the record books, totals and lookups.
class IRecord {
public:
    virtual ~IRecord() = default;

    virtual int uniqueID() const = 0;
    virtual int cardTID() const = 0;
    virtual int teamTID() const = 0;
    virtual std::uint8_t playerLevel() const = 0;
    virtual std::uint8_t playerRank() const = 0;
    virtual RecordType recordType() const = 0;
};

// What a record's plain-int indexer hands out for writing: a read goes through the owner's
// range check, and so does a write, which is dropped outside the range.
template <class Owner, class Value>
class RecordSlot {
public:
    RecordSlot(Owner& owner, int index) : owner_(owner), index_(index) {}

    operator Value() const { return owner_.At(index_); }
    RecordSlot& operator=(const Value& value) {
        owner_.Put(index_, value);
        return *this;
    }
    RecordSlot& operator=(const RecordSlot& other) { return *this = static_cast<Value>(other); }

private:
    Owner& owner_;
    int index_;
};
