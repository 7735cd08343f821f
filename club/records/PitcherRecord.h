#pragma once

#include "base/EnumNames.h"
#include "club/records/IRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One card's pitching sheet for a match or a season. Shared (shared_ptr) by the team record book,
// the card's game total, the total record and the match recorder; Clone makes an independent copy.
class PitcherRecord : public IRecord {
public:
    VESK_ENUM_NESTED(Type, int, (Game, 0), (Outs, 1), (Win, 2), (Lose, 3), (Save, 4), (OpponentBat, 5),
                     (SacrificeHit, 6), (PHit, 7), (PHomerun, 8), (ER, 9), (PStrikeOut, 10), (Balls, 11),
                     (BallD, 12), (QS, 13), (CG, 14), (SHO, 15), (Hold, 16), (PError, 17), (RecordMax, 18))
    using Counters = std::array<int, static_cast<int>(RecordCount::Max)>;

    PitcherRecord() = default;
    PitcherRecord(int _uID, int _TID, int _teamTID);

    int uniqueID() const override { return uID_; }
    int cardTID() const override { return TID_; }
    int teamTID() const override { return teamTID_; }
    std::uint8_t playerLevel() const override { return playerLevel_; }
    std::uint8_t playerRank() const override { return playerRank_; }
    RecordType recordType() const override { return RecordType::Pitcher; }
    int uID() const { return uID_; }
    int TID() const { return TID_; }
    std::uint8_t position() const { return position_; }
    std::uint8_t order() const { return order_; }
    int pitchCount() const { return pitchCount_; }
    std::uint8_t enterInning() const { return enterInning_; }

    const Counters& record() const { return record_; }
    void record(const Counters& counters) { record_ = counters; }

    // A type outside the pitcher's counters (the server sends types as numbers) reads 0 and is
    // never written, as the indexer does.
    int GetRecord(Type type) const { return At(static_cast<int>(type)); }
    // 0 and above: the match's hold bookkeeping clears a counter this way.
    void SetRecord(Type type, int value);
    void AddRecord(Type type, int value);  // only values above 0

    // Counters 0..17; outside them a read is 0 and a write is dropped.
    int operator[](int index) const { return At(index); }
    RecordSlot<PitcherRecord, int> operator[](int index) { return {*this, index}; }
    int At(int index) const;
    void Put(int index, int value);

    // Counters only: order, pitch count, entry inning, position and ids stay.
    void Reset() { record_.fill(0); }
    void SetTeamTID(int _teamTID) { teamTID_ = _teamTID; }
    void SetBaseInfo(std::uint8_t _position) { position_ = _position; }
    void SetGamePlay(std::uint8_t _order) { order_ = _order; }
    void Set_EnterInning(std::uint8_t _enterInning) { enterInning_ = _enterInning; }
    void SetPitchCount(int count) { pitchCount_ = count; }
    void SetPlayerLevel(std::uint8_t level) { playerLevel_ = level; }
    void SetPlayerRank(std::uint8_t rank) { playerRank_ = rank; }
    bool isGamePlay() const { return order_ != 0; }

    void Add(const PitcherRecord& objRecord);
    // Ids, team, position, order, pitch count and counters; not level, rank or entry inning.
    void CopyTo(PitcherRecord& objRecord) const;
    std::shared_ptr<PitcherRecord> Clone() const;

    template <class... Args>
    void LOG(std::string_view, const Args&...) const {}

    std::string InningString() const;
    float Inning() const;
    std::uint16_t BSD() const;
    float ERA() const;
    float OBA() const;
    float WHIP() const;
    float WinRate() const;
    float Kp9() const;
    float BBp9() const;
    float BBpK() const;

    // Ranking order: -1 when left comes first, 1 when it comes after, 0 when tied.
    static int CompareByTeam(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByGame(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByOuts(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByWin(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByLose(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByHold(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareBySave(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByOpponentBat(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareBySacrificeHit(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByPHit(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByPHomerun(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByPRuns(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByPStrikeOut(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByBalls(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByBallD(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByQS(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByCG(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareBySHO(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByInning(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByBSD(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByERA(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByOBA(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByWHIP(const PitcherRecord& left, const PitcherRecord& right);
    static int CompareByPotision(const PitcherRecord& left, const PitcherRecord& right);

private:
    static constexpr int UsedCount = static_cast<int>(Type::RecordMax);

    int uID_ = 0;
    int TID_ = 0;
    int teamTID_ = 0;
    Counters record_{};
    std::uint8_t playerLevel_ = 0;
    std::uint8_t playerRank_ = 0;
    std::uint8_t position_ = 0;
    std::uint8_t order_ = 0;
    int pitchCount_ = 0;
    std::uint8_t enterInning_ = 0;
};
