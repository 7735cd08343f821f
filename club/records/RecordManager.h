#pragma once

#include "base/Singleton.h"
#include "club/records/UserRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

// The user's own career summary: ranking, ranking points and one record per game type. Values
// change only through the setters; nothing here loads or saves them.
class RecordManager : public Singleton<RecordManager> {
public:
    using GameType = RecordGameType;

    // Three new records of zeros.
    void Initialize();
    void ResetRecords();
    void Destroy() {}

    void SetRanking(int value) { ranking_ = value; }
    void SetRankingPoint(int value) { rankingPoint_ = value; }
    int ranking() const { return ranking_; }
    int rankingPoint() const { return rankingPoint_; }

    // Null before Initialize and for a type outside the three.
    std::shared_ptr<UserRecord> GetRecordByGameType(GameType type) const;
    // Dropped for a game type outside the records; a missing record at the slot is made first.
    void SetUserRecordByType(std::uint8_t gameType, UserRecord::Type type, float value);
    // The figure summed over the three game types, cut toward zero.
    float GetTotalWin(UserRecord::Type type) const;

protected:
    RecordManager() = default;

private:
    void ZeroAll();

    int ranking_ = 0;
    int rankingPoint_ = 0;
    std::vector<std::shared_ptr<UserRecord>> userRecord_;
};
