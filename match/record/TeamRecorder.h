#pragma once

#include "match/data/BaseRecord.h"
#include "match/record/PlayerRecorder.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TeamRecord;

namespace Match {

class Player;
class Team;

// One side's recorders: a PlayerRecorder per match player, the side's hit, error and walk
// totals in the scoreboard's record (shared with the scoreboard, which keeps it after the
// match), the save candidate's hold condition, and the starter's milestones at the end.
// Owned by the game recorder.
class TeamRecorder {
public:
    bool Initialize(const Team& team, std::shared_ptr<BaseRecord> gsRecord);
    std::shared_ptr<PlayerRecorder> NewPlayerRecorder(const Player& player, bool isUser);
    void Destroy();
    void Reset();
    void SetHoldCondition(int condition) { holdCondition = condition; }

    void GameStart(const Team& team);
    void GameEnd();

    std::shared_ptr<PlayerRecorder> GetPitcherByOrder(int order) const;
    int MaxPitcherOrder() const;
    // The side's current pitcher: the one with the highest order.
    std::shared_ptr<PlayerRecorder> CurrentPitcher() const { return GetPitcherByOrder(MaxPitcherOrder()); }
    std::shared_ptr<PlayerRecorder> GetBatterByOrder(int lineup, int order) const;
    int MaxBatterOrder(int lineup) const;
    std::shared_ptr<PlayerRecorder> FindPlayerRecorder(int uniqueID) const;
    // The recorder this side gave the match player; none for another side's player.
    std::shared_ptr<PlayerRecorder> RecorderOf(const Player* player) const;

    void AddHits(int value);
    void AddError(int value);
    void AddBaseOnBalls(int value);
    // Rebuilds the totals (runs kept) from the recorders in play.
    void RefreshRecords();
    // Copies of the lines of every recorder in play.
    std::shared_ptr<TeamRecord> GetTeamRecord() const;

    const std::vector<std::shared_ptr<PlayerRecorder>>& playerRecorders() const { return playerRecorders_; }

    bool isUser = false;
    int userID = 0;
    int teamTID = 0;
    int holdCondition = 0;
    std::shared_ptr<BaseRecord> record;

private:
    void Adopt(const std::shared_ptr<Player>& player);

    std::vector<std::shared_ptr<PlayerRecorder>> playerRecorders_;
    // Stands in for a recorder field on the match player, which the match flow does not have.
    std::unordered_map<const Player*, std::shared_ptr<PlayerRecorder>> byPlayer_;
};

}  // namespace Match
