#pragma once

#include "club/records/IRecord.h"
#include "club/records/PlayerBaseRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct PlayerBaseRecordData;

// A card's real-life season line: 13 batting and 13 pitching figures, counts and rates alike
// stored as floats. Shared (shared_ptr) by the card and the total record.
class RealRecord : public IRecord {
public:
    using Values = std::array<float, static_cast<int>(PlayerBaseRecord::Max)>;

    RealRecord(int _uID, int _TID, int _teamTID);

    int uniqueID() const override { return uniqueID_; }
    int cardTID() const override { return cardTID_; }
    int teamTID() const override { return teamTID_; }
    std::uint8_t playerLevel() const override { return playerLevel_; }
    std::uint8_t playerRank() const override { return playerRank_; }
    RecordType recordType() const override { return RecordType::Real; }
    std::uint8_t position() const { return position_; }
    std::uint8_t order() const { return order_; }
    int year() const { return year_; }
    const Values& record() const { return record_; }

    // Each of the row's 26 values through SetRecord. A card without a row (null) keeps 26 zeros.
    void SetBaseRecord(const PlayerBaseRecordData* row);

    // A type outside the 26 values reads 0 and is never written.
    float GetRecord(PlayerBaseRecord type) const { return At(static_cast<int>(type)); }
    void SetRecord(PlayerBaseRecord type, float value);  // only values above 0

    float operator[](int index) const { return At(index); }
    RecordSlot<RealRecord, float> operator[](int index) { return {*this, index}; }
    float At(int index) const;
    void Put(int index, float value);

    // Values only: ids, position, year and order stay.
    void Reset() { record_.fill(0.0f); }
    void SetBaseInfo(std::uint8_t _position, int _year);
    void SetGamePlay(std::uint8_t _order) { order_ = _order; }
    bool isGamePlay() const { return order_ != 0; }
    bool isPitcher() const;

    float Inning() const { return GetRecord(PlayerBaseRecord::P_INNING); }
    std::string InningString() const;  // 123.333 innings is "123 1/3"

    // Ids, year and values; not position, order, level or rank.
    void CopyTo(RealRecord& objRecord) const;
    std::shared_ptr<RealRecord> Clone() const;

    template <class... Args>
    void LOG(std::string_view, const Args&...) const {}

private:
    int uniqueID_ = 0;
    int cardTID_ = 0;
    int teamTID_ = 0;
    std::uint8_t playerLevel_ = 0;
    std::uint8_t playerRank_ = 0;
    std::uint8_t position_ = 0;
    std::uint8_t order_ = 0;
    int year_ = 0;
    Values record_{};
};
