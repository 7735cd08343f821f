// Pauses, substitutions and the in-game turn reports of the versus protocol.
#include "net/match/MatchProtocol.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/data/SetInfo.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameKeeper.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "net/match/MatchReportBlocks.h"
#include "net/requests/Packet.h"
#include "tables/rules/IngameCommonTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Ax = Net::BodyAx;
namespace Mech = Vesk::Mechanism;

// Index given to the match's sound player when a pause begins.
constexpr int CallTimeSound = 16;

// Copies field by field and keeps the order; an empty list gives an empty result. Members of
// ChangeData not set here keep their default values.
std::vector<ChangeData> ToChanges(const std::vector<Ax::Substitution>& list) {
    std::vector<ChangeData> out;
    for (const auto& s : list) {
        ChangeData c;
        c.inning = s.inning;
        c.outCardTID = s.outCardTID;
        c.inCardTID = s.inCardTID;
        out.push_back(c);
    }
    return out;
}

// Every change goes out in the current inning.
std::vector<Ax::Substitution> ToSubstitutions(int inning, const std::vector<ChangeData>& changes) {
    std::vector<Ax::Substitution> out;
    // The inning stored in the change itself is not read. The message carries the inning as a
    // single byte, hence the narrowing.
    for (const ChangeData& c : changes) out.push_back({static_cast<std::uint8_t>(inning), c.outCardTID, c.inCardTID});
    return out;
}

// Falls back to 0 when no data manager exists, so a report or request can still be built.
int GameNo() {
    const DataManager* data = Instance::dataMgr();
    return data ? data->setInfo().gameNo : 0;
}

}  // namespace

// The flag is reduced to a yes or no: 0 goes out as false and any other number as true. The side
// travels as 1 for away and 0 for home.
void MatchProtocol::OnSend_N_MATCH_PAUSE(bool pause, bool awayIsMine, int flag) {
    if (!BeginSend(Gate::NetworkGame, PROTOCOL_TYPE_AX::N_MATCH_PAUSE)) return;
    Queue(Ax::N_MATCH_PAUSE{flag != 0, pause, static_cast<std::uint8_t>(awayIsMine ? 1 : 0)});
}

// Takes both sides' pause counts and flags from the notice, then enters the Pause state if either
// side is pausing. It does not leave Pause when both flags are false; that is done by the
// player-change handling.
void MatchProtocol::Recv_E_MATCH_PAUSE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PAUSE);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_PAUSE>(reader);
    GameInfo* info = gameInfo();
    Team* home = gameMgr_ ? gameMgr_->homeTeam() : nullptr;
    Team* away = gameMgr_ ? gameMgr_->awayTeam() : nullptr;
    // Everything is checked before the first write, so a dropped body or a missing team leaves
    // counts and flags untouched.
    if (!body || !info || !home || !away) return;
    // A count falls by at least one when it moves, and never rises.
    const auto count = [](Team* team, int received) {
        // With 3 stored, receiving 3 keeps 3, receiving 1 gives min(1, 2) = 1, and receiving 5
        // gives min(5, 2) = 2. With 0 stored, receiving 1 gives -1, which the next line lifts to
        // 0.
        const int next = received == team->pauseCount ? received : std::min(received, team->pauseCount - 1);
        team->pauseCount = std::max(next, 0);
    };
    count(home, body->homeCount);
    count(away, body->awayCount);
    // The message speaks of home and away while the game info speaks of mine and other, so the
    // flags are swapped according to which side is the user's.
    const bool awayMine = away->isMyTeam();
    const bool myPause = awayMine ? body->awayPause : body->homePause;
    const bool otherPause = awayMine ? body->homePause : body->awayPause;
    info->isMyPause = myPause;
    info->isOtherPause = otherPause;
    // The state test makes this a one-time entry: a further notice during a pause updates the
    // flags and counts but neither restarts the substitution time nor replays the sound.
    if ((myPause || otherPause) && State() != GameStateType::Pause) {
        info->changePlayerTime = IngameCommonTBL::GetData(IngameCommonData::VsUser_SubstituteTime);
        // A missing sound player is only logged; the match must still enter Pause to stay in step
        // with the other client.
        if (IGameSound* sound = gameMgr_->gameSound()) {
            sound->PlaySound(CallTimeSound);
        } else {
            Engine::Debug::LogError("[MatchProtocol] no GameSound: the call-time sound is not played");
        }
        Force(GameStateType::Pause);
    }
}

// The inning is 0 when there is no game info. An empty change list is still sent.
void MatchProtocol::OnSend_N_MATCH_PLAYER_CHANGE(bool awayIsMine, const std::vector<ChangeData>& changes) {
    if (!BeginSend(Gate::NetworkGame, PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE)) return;
    Queue(Ax::N_MATCH_PLAYER_CHANGE{awayIsMine, ToSubstitutions(gameInfo() ? gameInfo()->inning() : 0, changes)});
}

// Only the client that drives the team sends the end of its pause, so the two clients do not both
// report it. A null team ends here as well.
void MatchProtocol::SendResume(const Team* team) {
    if (!Drives(team)) return;
    OnSend_N_MATCH_PAUSE(false, team->fieldType() == FieldType::Away, 0);
}

// Acts on the code in the body: 0 applies the substitutions and ends the pause of that side, 1
// ends the pause for the match, 2 needs nothing, and any other code ends the side's pause without
// applying changes.
void MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_PLAYER_CHANGE>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info || !gameMgr_) return;
    Team* team = body->away ? gameMgr_->awayTeam() : gameMgr_->homeTeam();
    if (!team) return;
    GameAct* act = gameMgr_->gameAct();
    GameAct::Change* change = act ? act->change() : nullptr;
    switch (body->code) {
        case 0:
            // Only the user's own flag is cleared; when the change belongs to the other team, that
            // team's flag waits for a later notice.
            if (team->isMyTeam()) info->isMyPause = false;
            ApplyChanges(team, ToChanges(body->changes));
            SendResume(team);
            return;
        // Pausing is over for both sides. What follows depends on whether the user's team is still
        // loading and on whether changes are waiting to be played out.
        case 1: {
            info->pause = false;
            const Team* teams[] = {gameMgr_->homeTeam(), gameMgr_->awayTeam()};
            // Compares the status by its numeric order, so any value below Play counts as loading.
            // The opponent's status is not considered.
            const bool loading = std::any_of(std::begin(teams), std::end(teams), [](const Team* t) {
                return t && t->isMyTeam() && static_cast<int>(t->matchPlayerState) < static_cast<int>(MatchPlayerStatus::Play);
            });
            // A client still loading builds its players directly and sets up defence and judgement
            // again. The waiting change lists are then cleared, and the early return skips both
            // the ChangePlayer state and the completion notice.
            if (loading) {
                if (IPlayerManager* players = playerMgr()) {
                    players->CreatePitcher();
                    players->CreateBatter();
                    players->CreateDefender();
                }
                if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
                    events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::Setup, -1);
                    events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::Setup, Mech::MBaseType::None, false);
                }
                if (change) change->Clear();
                return;
            }
            info->isMyPause = false;
            info->isOtherPause = false;
            // With changes waiting on either side the match moves to ChangePlayer. With none there
            // is nothing to play out, so completion is reported at once by a client that drives
            // the team or runs the NetPlay module.
            if (change && (!change->offenseTeamChangeList.empty() || !change->defenseTeamChangeList.empty())) {
                gameMgr_->SetGameState(GameStateType::ChangePlayer, false);
            } else if (Drives(team) || gameMgr_->curModuleType() == PlayModuleType::NetPlay) {
                OnSend_N_MATCH_STATUS(MatchStatus::ChangePlayerComplete);
            }
            return;
        }
        case 2: return;
        default: SendResume(team); return;
    }
}

std::vector<Net::Body::PlayerRecordEntry> MatchProtocol::OnPack_MATCH_INGAME_RECORD(
    const std::vector<xPlayerRecord>& records) {
    return Net::ReportBlocks::PlayerRecords(records);
}

std::optional<std::vector<Net::Body::SituationEntry>> MatchProtocol::OnPack_MATCH_INGAME_SITUATION(
    const GameKeeper& gKeeper) {
    return Net::ReportBlocks::Situations(gKeeper, 0);
}

Ax::N_MATCH_INGAME_TURNEND::Runner MatchProtocol::OnPack_MATCH_INGAME_RUNNER(const xRunnerData& runner) {
    // Runs once per base, so each turn-end report leaves three of these lines in the log.
    Engine::Debug::LogWarning(Text::Format("========== RunnerTID : {0} / OPTID : {1}", runner.cardTID, runner.pitcherTID));
    return {runner.cardTID, runner.pitcherTID};
}

std::vector<Ax::N_MATCH_INGAME_TURNEND::Stamina> MatchProtocol::OnPack_MATCH_INGAME_STAMINA(
    const std::vector<xPlayerValue>& values) {
    std::vector<Ax::N_MATCH_INGAME_TURNEND::Stamina> block;
    // The stamina value is cut to one byte for the message; the order of the list is kept.
    for (const xPlayerValue& v : values) block.push_back({v.cardTID, static_cast<std::uint8_t>(v.statValue)});
    return block;
}

// Builds the report from the keeper, queues it, and resets the keeper only on success. Each
// failure returns before the reset, so the collected turn data is still there for another attempt.
Net::Result MatchProtocol::OnSend_N_MATCH_INGAME_TURNEND() {
    GameKeeper* keeper = gameMgr_ ? gameMgr_->gameKeeper() : nullptr;
    if (!keeper) {
        Engine::Debug::LogError("!!!--ERROR--!!!");
        return Net::Result::Failed;
    }
    // The result is ignored because this gate cannot refuse; the call is here for the log line.
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND);
    Ax::N_MATCH_INGAME_TURNEND report;
    report.playInningScore = static_cast<std::uint8_t>(keeper->playInningScore());
    // Sent as a whole number of hundredths with the rest cut off toward zero: 12.5 becomes 1250,
    // and 12.509 also becomes 1250.
    report.pitcherStamina = static_cast<std::int16_t>(std::trunc(keeper->pitcherStamina() * 100.0f));
    report.pitchCount = keeper->pitchCount();
    report.batterIndex = static_cast<std::uint8_t>(keeper->batterIndex());
    report.gameNo = GameNo();
    report.hitResult = gameInfo() ? gameInfo()->hitResult() : HitResult::None;
    report.outCount = static_cast<std::uint8_t>(keeper->outCount());
    report.strikeCount = static_cast<std::uint8_t>(keeper->strikeCount());
    report.ballCount = static_cast<std::uint8_t>(keeper->ballCount());
    // Stands in for a team without keep data, so the code below can read its record lists without
    // null checks. It is built once and shared by later calls.
    static const TeamKeepData none(0);
    const TeamKeepData& home = keeper->homeTeamData() ? *keeper->homeTeamData() : none;
    const TeamKeepData& away = keeper->awayTeamData() ? *keeper->awayTeamData() : none;
    report.homePitchers = OnPack_MATCH_INGAME_RECORD(home.pitcherRecords);
    report.homeBatters = OnPack_MATCH_INGAME_RECORD(home.batterRecords);
    report.awayPitchers = OnPack_MATCH_INGAME_RECORD(away.pitcherRecords);
    report.awayBatters = OnPack_MATCH_INGAME_RECORD(away.batterRecords);
    auto situations = OnPack_MATCH_INGAME_SITUATION(*keeper);
    // Without a complete play-by-play nothing has been queued yet, so the whole report is given up
    // here.
    if (!situations) return Net::Result::Failed;
    report.situations = std::move(*situations);
    // The position in this list tells the bases apart: first, second, then third.
    report.runners = {OnPack_MATCH_INGAME_RUNNER(keeper->runner_01Base()),
                      OnPack_MATCH_INGAME_RUNNER(keeper->runner_02Base()),
                      OnPack_MATCH_INGAME_RUNNER(keeper->runner_03Base())};
    report.winPitcherID = keeper->winPitcherID();
    report.losePitcherID = keeper->losePitcherID();
    report.savePitcherID = keeper->savePitcherID();
    const TeamKeepData* user = keeper->userTeamData();
    // Unlike the records above, stamina is reported for the user's team alone.
    report.stamina = OnPack_MATCH_INGAME_STAMINA(user ? user->pitcherStamina : none.pitcherStamina);
    if (!Queue(report)) {
        Engine::Debug::LogError("[INGAME] N_MATCH_INGAME_TURNEND error!");
        return Net::Result::Failed;
    }
    // Must stay after the queueing, since the report is filled from this data and a failed send
    // still needs it.
    keeper->Reset();
    return Net::Result::OK;
}

// Asks for the half-inning change with the keeper's inning and half. The request number is locked
// first, and no request goes out if the lock is not granted.
Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_INNING_CHANGE() {
    GameKeeper* keeper = gameMgr_ ? gameMgr_->gameKeeper() : nullptr;
    if (!keeper) {
        Engine::Debug::LogError("!!!--ERROR--!!!");
        return Net::Result::Failed;
    }
    if (!Packet::Lock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE)) return Net::Result::Failed;
    if (Queue(Ax::R_MATCH_INGAME_INNING_CHANGE{GameNo(), keeper->playInningType(),
                                               static_cast<std::uint8_t>(keeper->playInning())}))
        return Net::Result::OK;
    Engine::Debug::LogError("[INGAME] OnSend_R_SEASON_INGAME_INNING_CHANGE error!");
    // No answer will come for a request that was not queued, so the lock the answer would release
    // is released here.
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);
    return Net::Result::Failed;
}

// Finishes the request: releases its lock, resumes the keeper's inning change, and corrects the
// match if the answer names another inning or half.
Net::Result MatchProtocol::OnRecv_A_MATCH_INGAME_INNING_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE);
    // Done before anything is read, so an error code or a malformed body cannot leave the request
    // locked or the inning change paused.
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);
    GameKeeper::UnPauseInningChange();
    const std::uint8_t code = reader.ReadByte();
    std::optional<Ax::A_MATCH_INGAME_INNING_CHANGE> body;
    // The typed body is read for code 0 only; with any other code it stays empty and the
    // correction below is skipped.
    if (code == 0) {
        body = Net::ReadOrDrop<Ax::A_MATCH_INGAME_INNING_CHANGE>(reader);
        if (!body) return Net::Result::Failed;
    }
    // Built after the body because both draw on the same reader.
    Net::Result result(reader, code, 0);
    GameKeeper* keeper = gameMgr_ ? gameMgr_->gameKeeper() : nullptr;
    GameInfo* info = gameInfo();
    // If the keeper is at inning 5 and the answer says 6, the match changes inning and is then set
    // to 6. If both inning and half agree, nothing is touched.
    if (keeper && info && body && (body->inning != keeper->playInning() || body->inningType != keeper->playInningType())) {
        info->ChangeInning();
        info->SetInning(body->inning);
    }
    return result;
}

// Follows the same lock, queue, unlock-on-failure steps as the inning request. The changes are not
// applied here; that waits for the answer.
Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType fieldType,
                                                               const std::vector<ChangeData>& changeList) {
    if (!Packet::Lock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE)) return Net::Result::Failed;
    if (Queue(Ax::R_MATCH_INGAME_PLAYER_CHANGE{fieldType, ToSubstitutions(gameInfo() ? gameInfo()->inning() : 0, changeList)}))
        return Net::Result::OK;
    Engine::Debug::LogError("[INGAME] OnSend_R_SEASON_INGAME_PLAYER_CHANGE error!");
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE);
    return Net::Result::Failed;
}

// Applies the substitutions the server sends back, not the ones that were requested. Success leads
// to ChangePlayer and a refusal to TurnEnd, so the match moves on in both cases; a malformed body
// returns before either.
Net::Result MatchProtocol::OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE);
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE);
    const std::uint8_t code = reader.ReadByte();
    std::optional<Ax::A_MATCH_INGAME_PLAYER_CHANGE> body;
    if (code == 0) {
        body = Net::ReadOrDrop<Ax::A_MATCH_INGAME_PLAYER_CHANGE>(reader);
        if (!body) return Net::Result::Failed;
    }
    const Net::Result result(reader, code, 0);
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    if (result.isOK()) {
        ApplyChanges(body->away() ? gameMgr_->awayTeam() : gameMgr_->homeTeam(), ToChanges(body->changes));
        // The interface leaves its pause display only when there is one; the state change below
        // does not depend on it.
        if (GameInterface* ui = gameInterface()) ui->OnPause(false);
        Force(GameStateType::ChangePlayer);
    } else {
        // The refused substitutions must not remain in the waiting lists, where a later step would
        // find them and treat them as changes to play out.
        if (act && act->change()) act->change()->Clear();
        Engine::Debug::LogError(Text::Format("[INGAME] OnRecv_A_VERSUS_INGAME_PLAYER_CHANGE error! code : {0}", code));
        Force(GameStateType::TurnEnd);
    }
    return result;
}

}  // namespace Match
