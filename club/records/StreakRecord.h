#pragma once

#include "base/EnumNames.h"
#include "club/records/IRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Ten running streaks of one player, each with its current and its best length. Shared
// (shared_ptr) by the match recorder and the user team's record book.
class StreakRecord : public IRecord {
public:
    VESK_ENUM_NESTED(Type, int, (Game_Hit, 0), (Game_Homerun, 1), (Game_RBI, 2), (Game_Runs, 3), (Game_Steal, 4),
                     (Bat_Hit, 5), (Bat_Homerun, 6), (Game_QS, 7), (Bat_Strikeout, 8), (Bat_Out, 9),
                     (RecordMax, 10))

    // One streak, a value: the caller stores it back after Renew or Break answer true.
    struct Value {
        std::uint16_t ongoing = 0;
        std::uint16_t maximum = 0;

        Value() = default;
        explicit Value(std::uint16_t value) : ongoing(value), maximum(value) {}
        Value(std::uint16_t _ongoing, std::uint16_t _maximum) : ongoing(_ongoing), maximum(_maximum) {}

        bool Renew(int value);  // a value below 1 changes nothing
        bool Break();           // false when already broken
        std::string ToString() const;  // "3, Max(5)"

        static int CompareByOngoing(const Value& left, const Value& right);
        static int CompareByMaxinum(const Value& left, const Value& right);

        bool operator==(const Value&) const = default;
    };

    StreakRecord(int _uID, int _TID, int _teamTID);

    int uniqueID() const override { return uniqueID_; }
    int cardTID() const override { return cardTID_; }
    int teamTID() const override { return teamTID_; }
    std::uint8_t playerLevel() const override { return playerLevel_; }
    std::uint8_t playerRank() const override { return playerRank_; }
    RecordType recordType() const override { return RecordType::Streak; }
    const std::array<Value, 10>& record() const { return record_; }

    void Reset() { record_.fill(Value()); }
    // A type outside the ten streaks (the server sends types as numbers) reads (0, 0) and is
    // never written, as the indexer does.
    void SetRecord(Type type, Value value) { Put(static_cast<int>(type), value); }
    Value GetRecord(Type type) const { return At(static_cast<int>(type)); }

    Value operator[](int index) const { return At(index); }
    RecordSlot<StreakRecord, Value> operator[](int index) { return {*this, index}; }
    Value At(int index) const;
    void Put(int index, Value value);

    // With isLastValue each copied best length becomes the current one.
    void CopyTo(StreakRecord& objRecord, bool isLastValue) const;
    std::shared_ptr<StreakRecord> Clone(bool isLastValue) const;

    template <class... Args>
    void LOG(std::string_view, const Args&...) const {}

private:
    int uniqueID_ = 0;
    int cardTID_ = 0;
    int teamTID_ = 0;
    std::uint8_t playerLevel_ = 0;
    std::uint8_t playerRank_ = 0;
    std::array<Value, 10> record_{};
};
