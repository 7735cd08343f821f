// The versus snapshot: the whole match for a client that joins or rejoins a versus match.
#include "net/match/MatchProtocol.h"

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "match/acts/Change.h"
#include "match/data/GameScoreboard.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameRecorder.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"

namespace Match {

namespace {

namespace Ax = Net::BodyAx;
using Records = std::vector<Net::Body::PlayerRecordEntry>;

// An index of 9 or more goes back to the first place in the order: 8 stays 8, 9 becomes 0. Both
// teams' received indexes pass through here before SetBattingOrder sees them.
int BattingIndex(int index) { return index >= 9 ? 0 : index; }

// Each entry on the team's pitcher or batter of that card; a card the team lacks, or a player
// without a recorder, skips its entry.
void SetPitcherRecords(const Team& team, const Records& records) {
    for (const auto& r : records) {
        Player* pitcher = team.FindPitcher(r.cardTID);
        if (pitcher && pitcher->recorder)
            pitcher->recorder->SetRecord(static_cast<PitcherRecord::Type>(r.recordType), r.recordValue, false);
    }
}

void SetBatterRecords(const Team& team, const Records& records) {
    for (const auto& r : records) {
        Player* batter = team.FindBatter(r.cardTID);
        if (batter && batter->recorder)
            batter->recorder->SetRecord(static_cast<BatterRecord::Type>(r.recordType), r.recordValue);
    }
}

// Replays the changes in the order received, so a card brought in by one change can be taken out
// again by a later one.
void ApplySubstitutions(Team& team, const std::vector<Ax::E_MATCH_INFO_VERSUS::Change>& changes) {
    for (const auto& c : changes) team.ChangePlayer(c.change.inning, c.change.outCardTID, c.change.inCardTID);
}

}  // namespace

// Applies the snapshot in one pass: phase, batting orders, half and counts, scores, records,
// substitutions, runners, and last the player objects and the defence event. If the body cannot be
// read or the match lacks its info or a team, it returns before sending or changing anything.
void MatchProtocol::Recv_E_MATCH_INFO(Net::PacketRead& reader) {
    LogRecv(Net::PROTOCOL_TYPE_AX::E_MATCH_INFO);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_INFO_VERSUS>(reader);
    GameInfo* info = gameInfo();
    Team* home = gameMgr_ ? gameMgr_->homeTeam() : nullptr;
    Team* away = gameMgr_ ? gameMgr_->awayTeam() : nullptr;
    if (!body) return;
    if (!info || !home || !away) {
        Engine::Debug::LogError("[MatchProtocol] E_MATCH_INFO outside a match with two teams: not applied");
        return;
    }
    // Only a watch value of 1 reports View; any other value reports Play.
    OnSend_N_PLAYER_STATUS(body->watch == 1 ? MatchPlayerStatus::View : MatchPlayerStatus::Play);
    // Stored here for every phase, because OnSend_N_MATCH_STATUS writes the field only when its
    // gate lets the notice through.
    info->matchStatus = body->matchStatus;
    if (body->matchStatus == MatchStatus::Ready) {
        OnSend_N_MATCH_STATUS(MatchStatus::Ready);
        Force(GameStateType::StartWait);
    }

    away->SetBattingOrder(BattingIndex(body->awayBattingIndex));
    home->SetBattingOrder(BattingIndex(body->homeBattingIndex));
    if (Player* pitcher = away->pitcher()) pitcher->IncPitchCount(body->awayPitchCount);
    if (Player* pitcher = home->pitcher()) pitcher->IncPitchCount(body->homePitchCount);
    if (info->matchStatus == MatchStatus::Wait) {
        const Team* attack = attackTeam();
        const Team* defense = defenseTeam();
        GameRecorder::OnEnterAtBat(attack ? attack->curBatter() : nullptr, defense ? defense->pitcher() : nullptr);
    }

    info->SetInning(body->inning);
    info->SetInningType(body->inningType);
    // The half changes before the counts are written, so the received outs, strikes and balls are
    // the last values set. The attack and defence lookups for the runners further down also depend
    // on this having run.
    gameMgr_->ChangeInning(body->inningType, false, true);
    info->SetOutCount(body->outs);
    info->SetStrikeCount(body->strikes);
    info->SetBallCount(body->balls);
    if (GameScoreboard* board = info->gameScore()) {
        for (const auto& score : body->scores) {
            // Lets only Top and Bottom reach the cast below; an entry with a higher half number is
            // left out of the board and the loop goes on.
            if (score.inningType > static_cast<int>(InningType::Bottom)) continue;
            board->SetInningScore(score.inning, static_cast<InningType>(score.inningType), score.runs);
        }
    }

    SetPitcherRecords(*home, body->homePitchers);
    SetBatterRecords(*home, body->homeBatters);
    SetPitcherRecords(*away, body->awayPitchers);
    SetBatterRecords(*away, body->awayBatters);
    ApplySubstitutions(*away, body->awayChanges);
    ApplySubstitutions(*home, body->homeChanges);

    // The teams of the received half.
    const Team* attack = attackTeam();
    const Team* defense = defenseTeam();
    // Registers an at-bat for each runner against the pitcher named in the same entry, who need
    // not be the one pitching now. The runner is looked up in the attack, the pitcher in the
    // defence.
    for (const auto& runner : body->runners) {
        if (attack && defense)
            GameRecorder::OnEnterAtBat(attack->FindBatter(runner.cardTID), defense->FindPitcher(runner.pitcherTID));
    }
    GameAct::Change::SynchRunner(body->runners[0].cardTID, body->runners[1].cardTID, body->runners[2].cardTID);
    // A missing recorder costs only the decision pitchers; the pause counts and the player build
    // below still happen.
    if (GameRecorder* recorder = gameMgr_->gameRecorder()) {
        recorder->ApplyPitchers(body->winPitcherID, body->losePitcherID, body->savePitcherID, 0, 0);
    } else {
        Engine::Debug::LogError("[MatchProtocol] no GameRecorder: the decision pitchers are not restored");
    }
    home->pauseCount = body->homePauseCount;
    away->pauseCount = body->awayPauseCount;

    if (IPlayerManager* players = playerMgr()) {
        // Built only now, when the half, the batting orders and the substitutions are in place.
        // The defence Setup event follows the build, the same order that ChangeInningBlock keeps.
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    } else {
        Engine::Debug::LogError("[MatchProtocol] no PlayerManager: the snapshot's players are not built");
    }
    if (Vesk::Mechanism::EventManager* events = Vesk::Mechanism::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
    } else {
        Engine::Debug::LogError("[MatchProtocol] no mechanism EventManager: the defence is not set up");
    }
}

}  // namespace Match
