#pragma once

#include "base/EnumNames.h"
#include "club/records/IRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

// One card's hitting and base-running sheet for a match or a season. Shared (shared_ptr) by the
// team record book, the card's game total, the total record and the match recorder; Clone makes
// an independent copy.
class BatterRecord : public IRecord {
public:
    VESK_ENUM_NESTED(Type, int, (Game, 0), (Bat, 1), (SacrificeHit, 2), (Hit1, 3), (Hit2, 4), (Hit3, 5),
                     (Homerun, 6), (RBI, 7), (Runs, 8), (StrikeOut, 9), (Balls, 10), (BallD, 11), (StealTry, 12),
                     (StealSuccess, 13), (BError, 14), (RecordMax, 15))
    using Counters = std::array<int, static_cast<int>(RecordCount::Max)>;

    BatterRecord() = default;
    BatterRecord(int _uID, int _TID, int _teamTID);

    int uniqueID() const override { return uniqueID_; }
    int cardTID() const override { return cardTID_; }
    int teamTID() const override { return teamTID_; }
    std::uint8_t playerLevel() const override { return playerLevel_; }
    std::uint8_t playerRank() const override { return playerRank_; }
    RecordType recordType() const override { return RecordType::Batter; }
    std::uint8_t position() const { return position_; }
    std::uint8_t lineup() const { return lineup_; }
    std::uint8_t order() const { return order_; }

    const Counters& record() const { return record_; }
    void record(const Counters& counters) { record_ = counters; }

    // A type outside the batter's counters (the server sends types as numbers) reads 0 and is
    // never written, as the indexer does.
    int GetRecord(Type type) const { return At(static_cast<int>(type)); }
    void SetRecord(Type type, int value);  // only values above 0
    void AddRecord(Type type, int value);  // only values above 0

    // Counters 0..14; outside them a read is 0 and a write is dropped.
    int operator[](int index) const { return At(index); }
    RecordSlot<BatterRecord, int> operator[](int index) { return {*this, index}; }
    int At(int index) const;
    void Put(int index, int value);

    void Reset();
    void SetTeamTID(int _teamTID) { teamTID_ = _teamTID; }
    void SetBaseInfo(std::uint8_t _position) { position_ = _position; }
    void SetGamePlay(std::uint8_t _lineup, std::uint8_t _order);
    void SetPlayerLevel(std::uint8_t level) { playerLevel_ = level; }
    void SetPlayerRank(std::uint8_t rank) { playerRank_ = rank; }
    bool isGamePlay() const { return order_ != 0; }

    void Add(const BatterRecord& objRecord);
    // Ids, team, position, lineup, order and counters 0..14; not level or rank.
    void CopyTo(BatterRecord& objRecord) const;
    std::shared_ptr<BatterRecord> Clone() const;

    template <class... Args>
    void LOG(std::string_view, const Args&...) const {}

    int AB() const;
    int HIT() const;
    int BSD() const;
    float AVG() const;
    float OBP() const;
    float SLG() const;
    float OPS() const;

    // Ranking order: -1 when left comes first, 1 when it comes after, 0 when tied.
    static int CompareByTeam(const BatterRecord& left, const BatterRecord& right);
    static int CompareByGame(const BatterRecord& left, const BatterRecord& right);
    static int CompareByBat(const BatterRecord& left, const BatterRecord& right);
    static int CompareBySacrificeHit(const BatterRecord& left, const BatterRecord& right);
    static int CompareByHit1(const BatterRecord& left, const BatterRecord& right);
    static int CompareByHit2(const BatterRecord& left, const BatterRecord& right);
    static int CompareByHit3(const BatterRecord& left, const BatterRecord& right);
    static int CompareByHomerun(const BatterRecord& left, const BatterRecord& right);
    static int CompareBySLG(const BatterRecord& left, const BatterRecord& right);
    static int CompareByRBI(const BatterRecord& left, const BatterRecord& right);
    static int CompareByRuns(const BatterRecord& left, const BatterRecord& right);
    static int CompareByStrikeOut(const BatterRecord& left, const BatterRecord& right);
    static int CompareByBalls(const BatterRecord& left, const BatterRecord& right);
    static int CompareByBallD(const BatterRecord& left, const BatterRecord& right);
    static int CompareByStealTry(const BatterRecord& left, const BatterRecord& right);
    static int CompareByStealSuccess(const BatterRecord& left, const BatterRecord& right);
    static int CompareByAB(const BatterRecord& left, const BatterRecord& right);
    static int CompareByHIT(const BatterRecord& left, const BatterRecord& right);
    static int CompareByAVG(const BatterRecord& left, const BatterRecord& right);
    static int CompareByOBP(const BatterRecord& left, const BatterRecord& right);
    static int CompareByOPS(const BatterRecord& left, const BatterRecord& right);
    static int CompareByLineupNo(const BatterRecord& left, const BatterRecord& right);

private:
    static constexpr int UsedCount = static_cast<int>(Type::RecordMax);

    int uniqueID_ = 0;
    int cardTID_ = 0;
    int teamTID_ = 0;
    Counters record_{};
    std::uint8_t playerLevel_ = 0;
    std::uint8_t playerRank_ = 0;
    std::uint8_t position_ = 0;
    std::uint8_t lineup_ = 0;
    std::uint8_t order_ = 0;
};
