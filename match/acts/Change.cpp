/*
 * Applies substitutions to a side and makes the computer's own, keeping the runners on base in
 * step. A computer change runs from CheckChangeAIPlayer through CheckPitcher or CheckBatter to
 * Prepare, which works the exchange out in the manager, and then to Apply, which either sends it
 * to the network match or carries it out here. ChangePlayer makes the changes on the Team and then
 * puts that side's change records in order. The two SynchRunner methods bring the mechanism's
 * runners into line with given card ids.
 */
#include "match/acts/Change.h"

#include "match/data/ChangeInfo.h"
#include "match/hub/GameManager.h"
#include "match/hub/GameSoundTypes.h"
#include "match/hub/IMatchProtocol.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameKeeper.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>

namespace Match {

namespace Mech = Vesk::Mechanism;
using Mech::E_PLAYER_POSITION;

namespace {

// Records that pass the test move to the front and both groups keep their inner order. An empty
// pointer fails the test and lands in the back group.
void StableFront(std::vector<std::shared_ptr<ChangeInfo>>& list, bool (*first)(const ChangeInfo&)) {
    std::stable_partition(list.begin(), list.end(), [first](const std::shared_ptr<ChangeInfo>& c) { return c && first(*c); });
}

// The position in this array is also the index into RunnerIDs: 0 is first base, 1 second, 2 third.
constexpr E_PLAYER_POSITION runnerRoles[] = {E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                                             E_PLAYER_POSITION::ePP_RUNNER_3B};

}  // namespace

void ChangeInfo::SortDefense(std::vector<std::shared_ptr<ChangeInfo>>& list) {
    StableFront(list, [](const ChangeInfo& c) {
        // A position change goes to the back unless the player coming in is the pitcher; two
        // PlayerChange records keep their order.
        return (c.inPlayer && c.inPlayer->actorPosition() == E_PLAYER_POSITION::ePP_P) ||
               c.changeType == ChangeType::PlayerChange;
    });
}

void ChangeInfo::SortOffense(std::vector<std::shared_ptr<ChangeInfo>>& list) {
    StableFront(list, [](const ChangeInfo& c) {
        return c.inPlayer && c.inPlayer->actorPosition() == E_PLAYER_POSITION::ePP_BATTER;
    });
}

void GameAct::Change::AddData(const Team* team, std::shared_ptr<ChangeInfo> data) {
    if (!team || !data) return;
    (team == attackTeam() ? offenseTeamChangeList : defenseTeamChangeList).push_back(std::move(data));
}

void GameAct::Change::Clear() {
    offenseTeamChangeList.clear();
    defenseTeamChangeList.clear();
    offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
    defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
}

void GameAct::Change::SetChangePlayerRole(bool attack, E_PLAYER_POSITION position) {
    (attack ? offenseTeamChangeRole : defenseTeamChangeRole) = position;
}

bool GameAct::Change::isNetworkGame() const { return gameMgr && gameMgr->isNetworkGame(); }
GameKeeper* GameAct::Change::gameKeeper() const { return gameMgr ? gameMgr->gameKeeper() : nullptr; }
IGameSound* GameAct::Change::gameSound() const { return gameMgr ? gameMgr->gameSound() : nullptr; }
Team* GameAct::Change::awayTeam() const { return gameMgr ? gameMgr->awayTeam() : nullptr; }

void GameAct::Change::ChangePlayer(FieldType type, const std::vector<ChangeData>& changeList,
                                   const std::optional<RunnerIDs>& runnerIDs) {
    if (!gameMgr) return;
    ChangePlayer(type == FieldType::Home ? gameMgr->homeTeam() : gameMgr->awayTeam(), changeList, runnerIDs);
}

void GameAct::Change::ChangePlayer(Team* team, const std::vector<ChangeData>& changeList,
                                   const std::optional<RunnerIDs>& runnerIDs) {
    if (!team) return;
    const Team* attack = attackTeam();
    // Settled once for the whole list: it decides both whether runners are followed and which
    // side's records are sorted at the end.
    const bool batting = attack && attack->fieldType() == team->fieldType();
    for (const ChangeData& change : changeList) {
        if (!team->ChangePlayer(change.inning, change.outCardTID, change.inCardTID)) continue;
        if (!runnerIDs || !batting) continue;
        // A pinch runner takes the base of the player he replaced.
        for (size_t i = 0; i < runnerIDs->size(); ++i) {
            // With runnerIDs {0, 501, 0} and a change of 501 for 733, the match is at i = 1, so
            // 733 is asked for on second base.
            if ((*runnerIDs)[i] == change.outCardTID) {
                SynchRunner(runnerRoles[i], change.inCardTID);
                break;
            }
        }
    }
    if (batting) {
        ChangeInfo::SortOffense(offenseTeamChangeList);
    } else {
        ChangeInfo::SortDefense(defenseTeamChangeList);
    }
}

namespace {

// For a runner role the players answer the runner on that base, whatever manager they are.
IPlayerManager* ScenePlayers() {
    GameManager* gm = Instance::gameMgr();
    return gm ? gm->playerMgr() : nullptr;
}

}  // namespace

void GameAct::Change::SynchRunner(E_PLAYER_POSITION eRunner, int runnerId) {
    if (std::find(std::begin(runnerRoles), std::end(runnerRoles), eRunner) == std::end(runnerRoles)) return;
    IPlayerManager* players = ScenePlayers();
    const Player* current = players ? players->GetPlayer(eRunner) : nullptr;
    // A base without a runner stays empty here, and a runner who already has the right card is not
    // created anew.
    if (!current || current->cardTID() == runnerId) return;
    // Old and new runner share one role, so the old one has to go before the new one is created.
    Mech::Instance::DestroyRunner(eRunner);
    players->CreateRunner(eRunner, runnerId);
}

void GameAct::Change::SynchRunner(int runnerID1, int runnerID2, int runnerID3) {
    IPlayerManager* players = ScenePlayers();
    if (!players) return;
    const int ids[] = {runnerID1, runnerID2, runnerID3};
    bool differs = false;
    for (size_t i = 0; i < 3; ++i) {
        const Player* current = players->GetPlayer(runnerRoles[i]);
        // With 101 on first and the other bases empty, ids {101, 0, 0} agree and nothing happens.
        // Ids {101, 102, 0} differ at second, and then a runner is created for both nonzero ids,
        // first base included.
        if ((!current && ids[i] != 0) || (current && current->cardTID() != ids[i])) differs = true;
    }
    if (!differs) return;
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Offense(Mech::OFFENSE_EVENT_TYPE::ClearRunner, -1);
    for (size_t i = 0; i < 3; ++i) {
        if (ids[i] != 0) players->CreateRunner(runnerRoles[i], ids[i]);
    }
}

bool GameAct::Change::CheckChangeAIPlayer() {
    const Team* defense = defenseTeam();
    const Team* attack = attackTeam();
    // The early return limits a call to one change: the batter is considered when no pitcher
    // change was made.
    if (defense && defense->isAI() && CheckPitcher()) return true;
    return attack && attack->isAI() && CheckBatter();
}

std::vector<ChangeData> GameAct::Change::Prepare(bool isAttack, const Player* incoming, const Player* outgoing) {
    std::vector<ChangeData> changes;
    if (!incoming || !outgoing) return changes;
    // Start loads the side's current player and the substitutes that Change searches, so it has to
    // come first. ChangeComplete compares the exchange with the team's live player, so the list
    // must be built before Apply touches the team.
    manager.Start(isAttack);
    if (!manager.Change(incoming->cardTID(), outgoing->cardTID())) return changes;
    const GameInfo* info = gameInfo();
    manager.ChangeComplete(info ? info->inning() : 0, changes);
    return changes;
}

bool GameAct::Change::Apply(Team* team, const std::vector<ChangeData>& changes) {
    // Callers have already checked gameMgr and team. In a network game the change is sent and the
    // lineup is not altered here.
    if (isNetworkGame()) {
        if (IMatchProtocol* protocol = gameMgr->matchProtocol()) {
            const bool awayChanges = team == awayTeam();
            protocol->OnSend_N_MATCH_PAUSE(true, awayChanges, 0);
            protocol->OnSend_N_MATCH_PLAYER_CHANGE(awayChanges, changes);
        }
        return true;
    }
    if (IGameSound* sound = gameSound()) sound->PlaySound(static_cast<int>(EffectSoundType::CallTime));
    // The keeper reports the change to a server that follows the match; the match makes it here
    // either way, so its play never waits on the network.
    if (gameKeeper()) GameKeeper::OnSend_INGAME_PLAYER_CHANGE(team->fieldType(), changes);
    // No runner ids are needed: the computer replaces the pitcher or the current batter, not a man
    // on base.
    ChangePlayer(team->fieldType(), changes, std::nullopt);
    gameMgr->SetGameState(GameStateType::ChangePlayer, false);
    return true;
}

bool GameAct::Change::CheckPitcher() {
    if (!gameMgr) return false;
    Team* defense = defenseTeam();
    const Player* reliever = gameMgr->isAllStar() ? GetPitcherChange_AllStar(gameMgr) : GetPitcherChange(gameMgr);
    if (!defense || !reliever) return false;
    // The manager refuses an outgoing player other than the one it loaded, which for the fielding
    // side is also the team's pitcher().
    const std::vector<ChangeData> changes = Prepare(false, reliever, defense->pitcher());
    return !changes.empty() && Apply(defense, changes);
}

bool GameAct::Change::CheckBatter() {
    if (!gameMgr) return false;
    Team* attack = attackTeam();
    const Player* hitter = GetBatterChange(gameMgr);
    if (!attack || !hitter) return false;
    const std::vector<ChangeData> changes = Prepare(true, hitter, attack->curBatter());
    if (changes.empty()) return false;
    if (isNetworkGame()) {
        // The flags are set once a change is certain and before Apply sends the pause; one is the
        // opposite of the other.
        if (GameInfo* info = gameInfo()) {
            info->isMyPause = attack->isMyTeam();
            info->isOtherPause = !info->isMyPause;
        }
    }
    return Apply(attack, changes);
}

}  // namespace Match
