#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchDataTypes.h"
#include "match/acts/ChangeManager.h"
#include "match/acts/GameAct.h"
#include "match/hub/ChangeData.h"
#include "match/hub/ITeamChangeLog.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Match {

class ChangeInfo;
class GameKeeper;
class IGameSound;

// The substitution act: applies lists of substitutions to a side, keeps the changes each side
// made since the last change of players (the batting side's apart from the fielding side's),
// keeps the mechanism's runners in step with who came in, holds the change manager and makes the
// computer's own changes. The records are shared with nobody else.
class GameAct::Change : public GameAct::Act, public ITeamChangeLog {
public:
    using E_PLAYER_POSITION = Vesk::Mechanism::E_PLAYER_POSITION;
    // The card ids on first, second and third at the time of a change, 0 for an empty base.
    using RunnerIDs = std::array<int, 3>;

    explicit Change(GameManager* gameMgr) : Act(gameMgr), manager(gameMgr) {}

    // To the batting team's list when `team` bats now, else to the fielding team's; nothing
    // when either is missing.
    void AddData(const Team* team, std::shared_ptr<ChangeInfo> data) override;
    // Both lists and both change roles.
    void Clear();
    void SetChangePlayerRole(bool attack, E_PLAYER_POSITION position);

    // Home is the home team, anything else the away team.
    void ChangePlayer(FieldType type, const std::vector<ChangeData>& changeList,
                      const std::optional<RunnerIDs>& runnerIDs);
    // A refused substitution is skipped and its runner left alone.
    void ChangePlayer(Team* team, const std::vector<ChangeData>& changeList, const std::optional<RunnerIDs>& runnerIDs);
    // Roles 11 to 13: a runner of another card is replaced by the batting team's runnerId.
    static void SynchRunner(E_PLAYER_POSITION eRunner, int runnerId);
    // All three bases at once, when any differs.
    static void SynchRunner(int runnerID1, int runnerID2, int runnerID3);

    // The computer's changes: the fielding side's pitcher first, then the batting side's batter.
    bool CheckChangeAIPlayer();
    bool CheckPitcher();
    bool CheckBatter();

    bool isNetworkGame() const;
    GameKeeper* gameKeeper() const;
    IGameSound* gameSound() const;
    Team* awayTeam() const;

    const std::vector<std::shared_ptr<ChangeInfo>>& attackChanges() const { return offenseTeamChangeList; }
    const std::vector<std::shared_ptr<ChangeInfo>>& defenseChanges() const { return defenseTeamChangeList; }

    std::vector<std::shared_ptr<ChangeInfo>> offenseTeamChangeList;
    std::vector<std::shared_ptr<ChangeInfo>> defenseTeamChangeList;
    E_PLAYER_POSITION offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
    E_PLAYER_POSITION defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
    ChangeManager manager;

private:
    // Prepares, asks and completes one change with the manager; the list, empty when refused.
    std::vector<ChangeData> Prepare(bool isAttack, const Player* incoming, const Player* outgoing);
    // Sends, hands over or applies a computer change; true.
    bool Apply(Team* team, const std::vector<ChangeData>& changes);
};

}  // namespace Match
