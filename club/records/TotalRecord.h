#pragma once

#include "club/records/BatterRecord.h"
#include "club/records/IRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/PlayerBaseRecord.h"
#include "club/records/RealRecord.h"

#include <cstdint>
#include <memory>
#include <string>

// A player's current-match record joined to his season record. It holds references to records
// owned by the match recorder and the season book and sums them on every read, so it always shows
// the live counters; its owner rebuilds it whenever the season record changes.
class TotalRecord : public IRecord {
public:
    struct RecordSet {
        std::shared_ptr<IRecord> gameRecord;
        std::shared_ptr<IRecord> seasonRecord;

        static RecordSet empty() { return {}; }
        void Set(std::shared_ptr<IRecord> _gRecord, std::shared_ptr<IRecord> _sRecord);
        void Clear();
    };

    TotalRecord(int _uID, int _TID, int _teamTID);

    int uniqueID() const override { return uniqueID_; }
    int cardTID() const override { return cardTID_; }
    int teamTID() const override { return teamTID_; }
    std::uint8_t playerLevel() const override { return playerLevel_; }
    std::uint8_t playerRank() const override { return playerRank_; }
    RecordType recordType() const override { return RecordType::Total; }
    const RecordSet& batters() const { return batters_; }
    const RecordSet& pitchers() const { return pitchers_; }
    const std::shared_ptr<IRecord>& reals() const { return reals_; }

    void Reset();
    void SetReocrd(std::shared_ptr<BatterRecord> _gRecord, std::shared_ptr<BatterRecord> _sRecord);
    void SetRecord(std::shared_ptr<PitcherRecord> _gRecord, std::shared_ptr<PitcherRecord> _sRecord);
    // The real-life record takes the batters' game slot; batter counters then read 0.
    void SetRecord(std::shared_ptr<RealRecord> _gRecord);

    // Each part counts only when its slot holds a record of the matching kind.
    int GetRecord(BatterRecord::Type type) const;
    int GetRecord(PitcherRecord::Type type) const;
    float GetRecord(PlayerBaseRecord type) const;

    int AB() const;
    int HIT() const;
    int B_BSD() const;
    float AVG() const;
    float OBP() const;
    float SLG() const;
    float OPS() const;

    std::string InningString() const;
    float Inning() const;
    std::uint16_t P_BSD() const;
    float ERA() const;
    float OBA() const;
    float WHIP() const;
    float WinRate() const;
    float Kp9() const;
    float BBp9() const;
    float BBpK() const;

private:
    int uniqueID_ = 0;
    int cardTID_ = 0;
    int teamTID_ = 0;
    std::uint8_t playerLevel_ = 0;
    std::uint8_t playerRank_ = 0;
    RecordSet batters_;
    RecordSet pitchers_;
    std::shared_ptr<IRecord> reals_;
};
