// Users' states and match-state synchronisation of the versus protocol.
#include "net/match/MatchProtocol.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/data/BaseRecord.h"
#include "match/data/GameScoreboard.h"
#include "match/data/GameSituation.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameRecorder.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "net/match/MatchReportBlocks.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Ax = Net::BodyAx;
using Vesk::Mechanism::DEFENSE_EVENT_TYPE;
using Vesk::Mechanism::OFFENSE_EVENT_TYPE;

// Logs on each call that finds no manager, but still returns null, so callers must test the result
// before raising an event.
Vesk::Mechanism::EventManager* Events() {
    Vesk::Mechanism::EventManager* events = Vesk::Mechanism::Instance::EVENT_MANAGER();
    if (!events) Engine::Debug::LogError("[MatchProtocol] no mechanism EventManager: event not raised");
    return events;
}

}  // namespace

// Goes straight to the queue with no BeginSend gate, unlike the match status below.
void MatchProtocol::OnSend_N_PLAYER_STATUS(MatchPlayerStatus status) { Queue(Ax::N_PLAYER_STATUS{status}); }

// A local match never reports a phase: the match server is not its peer.
void MatchProtocol::OnSend_N_MATCH_STATUS(MatchStatus status) {
    // A refused gate returns before the field is written, so the local status never moves ahead of
    // a notice that was not queued. With the gate open, a missing GameInfo does not stop the
    // notice.
    if (!BeginSend(Gate::NetworkGame, PROTOCOL_TYPE_AX::N_MATCH_STATUS, false)) return;
    if (GameInfo* info = gameInfo()) info->matchStatus = status;
    Queue(Ax::N_MATCH_STATUS{status});
}

// Tells the mechanism who steers each side. The auto-defence flag travels with the defending team
// and the auto-running flag with the attacking one. It does nothing unless both teams, the event
// manager and the game manager exist, and it has to run again whenever a controlType changes, as
// at the end of Recv_E_PLAYER_STATUS.
void MatchProtocol::SetupControlType() const {
    Vesk::Mechanism::EventManager* events = Events();
    const Team* defense = defenseTeam();
    const Team* attack = attackTeam();
    if (!events || !defense || !attack || !gameMgr_) return;
    events->OnSetup_ControlType(defense->isControl(), defense->isAI(), gameMgr_->isAutoDefense, attack->isControl(),
                                attack->isAI(), gameMgr_->isAutoRunning);
}

// Writes to the pitcher the team has at this moment. A null team, a team without a pitcher and a
// pitcher without a recorder are all ignored, so callers need not check.
void MatchProtocol::ApplyPitcherRecord(Team* team, int type, int value) const {
    Player* pitcher = team ? team->pitcher() : nullptr;
    if (!pitcher || !pitcher->recorder) return;
    pitcher->recorder->SetRecord(static_cast<PitcherRecord::Type>(type), value, false);
}

// Works in two passes. The first stores both users' states and gives each team its control type;
// the second reacts to each state, which involves asking the opposing team whether it is under
// control. Both teams must therefore be assigned before the first reaction runs.
void MatchProtocol::Recv_E_PLAYER_STATUS(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_PLAYER_STATUS);
    const auto body = Net::ReadOrDrop<Ax::E_PLAYER_STATUS>(reader);
    GameInfo* info = gameInfo();
    Team* home = gameMgr_ ? gameMgr_->homeTeam() : nullptr;
    Team* away = gameMgr_ ? gameMgr_->awayTeam() : nullptr;
    if (!body || !info || !home || !away) return;
    away->matchPlayerState = body->away;
    home->matchPlayerState = body->home;
    // The value counts only for a user in Play, where it becomes the pitcher's OpponentBat record.
    // Any other state hands the team to the AI and takes the main-client role away; the reactions
    // below may give it back.
    const auto side = [&](Team* team, MatchPlayerStatus state, int value) {
        if (state == MatchPlayerStatus::Play) {
            team->controlType = ControlType::Player;
            ApplyPitcherRecord(team, static_cast<int>(PitcherRecord::Type::OpponentBat), value);
        } else {
            info->SetMainClient(false);
            team->controlType = ControlType::AI;
        }
    };
    side(home, body->home, body->homeValue);
    side(away, body->away, body->awayValue);
    // The main-client role is taken first, so it is already set when OnSynchMatchState runs.
    const auto synch = [&] {
        info->SetMainClient(true);
        gameMgr_->OnSynchMatchState();
    };
    // One user's state seen from the other side: `self` is the team of that user.
    const auto byState = [&](MatchPlayerStatus state, Team* self, Team* other, MatchPlayerStatus otherState) {
        // Example: home is in Play and away is in Disconnect. The home call does nothing; the away
        // call looks at home, and if home is under control here, this client becomes main and
        // synchronises. If not, home's Play state is neither View, Init nor Ready, so this client
        // sends its own Play status.
        switch (state) {
            case MatchPlayerStatus::View:
                if (other->isControl()) synch();
                return true;
            case MatchPlayerStatus::Wait:
                if (other->isMyTeam()) info->SetMainClient(true);
                // Only the client whose own user is waiting enters the Wait state, and only from
                // None, so a match already under way is not pulled back.
                if (self->isMyTeam() && State() == GameStateType::None) Force(GameStateType::Wait);
                return false;
            case MatchPlayerStatus::Disconnect:
                if (otherState == MatchPlayerStatus::View || other->isControl()) {
                    synch();
                } else if (otherState != MatchPlayerStatus::Init && otherState != MatchPlayerStatus::Ready) {
                    OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Play);
                }
                return false;
            case MatchPlayerStatus::Play: return false;
            // Takes the states not named above. The client that owns the opposing team becomes
            // main, but no synchronisation follows.
            default:
                if (other->isMyTeam()) info->SetMainClient(true);
                return true;
        }
    };
    byState(body->home, home, away, body->away);
    // The away call must stay the first operand: it carries out the away user's reaction, which
    // would be skipped if the View tests came first and failed. With both users in View, the
    // claims made above are overruled and the client that owns the home team is main.
    if (byState(body->away, away, home, body->home) && body->home == MatchPlayerStatus::View &&
        body->away == MatchPlayerStatus::View) {
        info->SetMainClient(home->isMyTeam());
        gameMgr_->OnSynchMatchState();
    }
    SetupControlType();
}

// Follows the match server's phase. Once the local status is Max, further statuses are ignored. A
// phase without a case below is stored and forces no state.
void MatchProtocol::Recv_E_MATCH_STATUS(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_STATUS);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_STATUS>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info || info->matchStatus == MatchStatus::Max) return;
    // Has to be tested before the assignment below, which overwrites the Buff status it looks for.
    if (body->status == MatchStatus::Ready && info->matchStatus == MatchStatus::Buff)
        OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Loading);
    info->matchStatus = body->status;
    switch (body->status) {
        case MatchStatus::Start: OnSend_N_MATCH_STATUS(MatchStatus::Start); break;
        case MatchStatus::Intro: Force(GameStateType::StadiumIntro); break;
        case MatchStatus::Prepare2Throw: Force(GameStateType::Ready2Hit); break;
        case MatchStatus::TurnEnd: Force(GameStateType::TurnEnd); break;
        case MatchStatus::End: Force(GameStateType::GameEnd); break;
        default: break;
    }
}

// Switches to the other half, or does nothing when the match is already in the received one.
// Batter admission and runner info both call it, so whichever arrives first makes the switch and
// the other passes through. Both callers set the inning number afterwards, so the received number
// is the last one written.
void MatchProtocol::ChangeInningBlock(InningType inningType) const {
    GameInfo* info = gameInfo();
    if (!info || !gameMgr_ || inningType == info->inningType()) return;
    info->ChangeInning();
    gameMgr_->ChangeInning(inningType, false, true);
    if (Vesk::Mechanism::EventManager* events = Events()) {
        // The old defence and runners are cleared before the new pitcher and defenders are
        // created, and Setup is raised after that. Clearing later would hit the new half's
        // players.
        events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Clear, -1);
        events->OnEvent_Offense(OFFENSE_EVENT_TYPE::ClearRunner, -1);
    }
    if (IPlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateDefender();
    } else {
        Engine::Debug::LogError("[MatchProtocol] no PlayerManager: the new half's players are not built");
    }
    if (Vesk::Mechanism::EventManager* events = Events()) events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Setup, -1);
}

// The counts are matched to record types by position, so the two lists must keep the same order
// and length. For example {4, 1, 0, 0, 1} sets Bat to 4, Hit1 to 1, Hit2 and Hit3 to 0, and
// Homerun to 1.
void MatchProtocol::ApplyBatterRecords(Player* batter, const std::array<std::uint16_t, 5>& counts) const {
    if (!batter || !batter->recorder) return;
    const BatterRecord::Type types[] = {BatterRecord::Type::Bat, BatterRecord::Type::Hit1, BatterRecord::Type::Hit2,
                                        BatterRecord::Type::Hit3, BatterRecord::Type::Homerun};
    for (std::size_t i = 0; i < counts.size(); ++i) batter->recorder->SetRecord(types[i], counts[i]);
}

void MatchProtocol::Recv_E_MATCH_BATTER_ADMISSION(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_BATTER_ADMISSION>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    // Ends a running inning change before the half is switched and the next batter is admitted.
    if (State() == GameStateType::ChangeInning) Force(GameStateType::ChangeInningEnd);
    ChangeInningBlock(body->inningType);
    info->SetInning(body->inning);
    // Asked for only after the half switch, since the attacking side depends on the half. The
    // batting order is set next, so that curBatter further down is the admitted batter when the
    // counts are written.
    Team* attack = attackTeam();
    // An index of 9 or more starts the order again at 0.
    if (attack) attack->SetBattingOrder(body->battingIndex >= 9 ? 0 : body->battingIndex);
    Vesk::Mechanism::Instance::DestroyRunner(Vesk::Mechanism::E_PLAYER_POSITION::ePP_BATTER);
    GameAct::Change::SynchRunner(body->runners[0], body->runners[1], body->runners[2]);
    if (attack) ApplyBatterRecords(attack->curBatter(), body->counts);
    Force(GameStateType::BatterAdmission);
}

// Does the half, inning and runner steps of a batter admission, but leaves the batting order, the
// batter's records and the game state alone.
void MatchProtocol::Recv_E_MATCH_RUNNER_INFO(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_RUNNER_INFO>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    ChangeInningBlock(body->inningType);
    info->SetInning(body->inning);
    GameAct::Change::SynchRunner(body->runners[0], body->runners[1], body->runners[2]);
}

void MatchProtocol::Recv_E_MATCH_INNING_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_INNING_CHANGE);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_INNING_CHANGE>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info || !gameMgr_) return;
    // The body carries totals while AddScore takes a difference: 3 received against 2 stored adds
    // 1. Away runs are booked to the top half and home runs to the bottom half, whichever half is
    // being played.
    if (body->awayRuns != info->awayScore()) info->AddScore(body->awayRuns - info->awayScore(), InningType::Top);
    if (body->homeRuns != info->homeScore()) info->AddScore(body->homeRuns - info->homeScore(), InningType::Bottom);
    if (Team* side = body->home() ? gameMgr_->homeTeam() : gameMgr_->awayTeam())
        side->SetBattingOrder(body->battingIndex >= 9 ? 0 : body->battingIndex);
    // Forced before the board is looked up, so a match without a scoreboard still changes innings
    // and only the line totals are skipped.
    Force(GameStateType::ChangeInning);
    GameScoreboard* board = info->gameScore();
    if (!board) return;
    // The three values arrive as hits, errors, balls; note that the setters below do not run in
    // that order.
    const auto line = [](const std::shared_ptr<BaseRecord>& record, const std::array<std::uint16_t, 3>& v) {
        if (!record) return;
        record->SetHits(v[0]);
        record->SetBalls(v[2]);
        record->SetErrors(v[1]);
    };
    line(board->awayRecord(), body->awayLine);
    line(board->homeRecord(), body->homeLine);
}

// Takes the batting side's new total and books what it adds to the stored one. In the bottom half
// with 5 home runs received and 3 stored, runs is 2: the score gets 2 and the current batter is
// credited with the same 2 batted in. Equal totals give 0, and both calls are still made.
void MatchProtocol::Recv_E_MATCH_GAME_SCORE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_GAME_SCORE);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_GAME_SCORE>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    const bool bottom = info->inningType() == InningType::Bottom;
    const int runs = (bottom ? body->homeRuns : body->awayRuns) - (bottom ? info->homeScore() : info->awayScore());
    info->AddScore(runs, InningType::Max);
    if (Team* attack = attackTeam()) GameRecorder::OnRunsBattedIn(attack->curBatter(), runs);
    // Compares both totals after the addition. A difference is only logged, not corrected, and the
    // Score state follows regardless.
    if (body->awayRuns != info->awayScore()) Engine::Debug::LogError("diff away score");
    if (body->homeRuns != info->homeScore()) Engine::Debug::LogError("diff home score");
    Force(GameStateType::Score);
}

void MatchProtocol::ApplyChanges(Team* team, const std::vector<ChangeData>& changes) const {
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    if (!team || !act || !act->change()) return;
    act->change()->ChangePlayer(team, changes, std::nullopt);
}

// Moves the listed players to their new lineup places, then makes the substitutions, then settles
// how the step ends: through the ChangePlayer state or with a completion notice.
void MatchProtocol::Recv_E_MATCH_TEAM_ADJUST(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_TEAM_ADJUST);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_TEAM_ADJUST>(reader);
    if (!body || !gameMgr_) return;
    Team* team = body->home() ? gameMgr_->homeTeam() : gameMgr_->awayTeam();
    if (!team) return;
    for (const auto& entry : body->lineup) {
        const PlayerPosition position = PlayerDefineMainPositionTBL::ParsePosition(entry.position);
        // The test uses the raw number from the body. A position at or above Max costs only its
        // own entry, and the rest of the lineup is still applied.
        if (entry.position >= static_cast<int>(PlayerPosition::Max)) {
            Engine::Debug::LogWarning(
                Text::Format("Recv - E_MATCH_TEAM_ADJUST skips card {0}: position {1}", entry.cardTID, entry.position));
            continue;
        }
        Player* player = team->FindPlayer(entry.cardTID);
        if (!player || !player->playerBase()) continue;
        // Index and position are stored on the card first, so they are in place when the player's
        // lineup data is reset and the team locates the position.
        player->playerBase()->SetLineupIndex(entry.lineupIndex);
        player->playerBase()->SetLineupPosition(position);
        player->ResetLineupData();
        team->LocatePosition(team->Shared(player));
    }
    for (const auto& change : body->changes) team->ChangePlayer(change.inning, change.outCardTID, change.inCardTID);
    GameAct* act = gameMgr_->gameAct();
    const GameAct::Change* pending = act ? act->change() : nullptr;
    // Queued changes on either side lead to the ChangePlayer state, and completion is not reported
    // here. With nothing queued, or no act at all, only a client that drives this team reports it
    // at once.
    if (pending && (!pending->offenseTeamChangeList.empty() || !pending->defenseTeamChangeList.empty())) {
        Force(GameStateType::ChangePlayer);
    } else if (Drives(team)) {
        OnSend_N_MATCH_STATUS(MatchStatus::ChangePlayerComplete);
    }
}

void MatchProtocol::OnSend_N_MATCH_SITUATION() {
    GameSituation* list = gameMgr_ ? gameMgr_->sendSituation() : nullptr;
    // Only the client controlling the defence sends, and an empty list sends nothing.
    if (!isDefenseControl() || !list || list->count() == 0) return;
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_SITUATION);
    Ax::N_MATCH_SITUATION notice;
    for (int i = 0; i < list->count(); ++i) {
        const GameSituation::Entry entry = (*list)[i];
        // One missing entry abandons the whole notice, since Queue is reached only after the loop
        // has finished.
        if (!entry) {
            Engine::Debug::LogError("!!!--ERROR--!!!");
            return;
        }
        notice.entries.push_back(Net::ReportBlocks::Situation(*entry, 1));
    }
    Queue(notice);
}

void MatchProtocol::Recv_E_MATCH_SITUATION(Net::PacketRead& reader) {
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_SITUATION>(reader);
    GameSituation* list = gameMgr_ ? gameMgr_->gameSituation() : nullptr;
    if (!body || !list) return;
    // Rebuilds each situation from its wire entry, the reverse of ReportBlocks::Situation, with
    // the sequence number added from outside the entry. The reserved byte is not read.
    for (const Ax::E_MATCH_SITUATION::Entry& e : body->entries) {
        auto info = std::make_shared<GameSituationInfo>();
        info->sequence = e.sequence;
        info->cardTID = e.entry.cardTID;
        info->inning = e.entry.inning;
        info->inningType = e.entry.inningType;
        info->situation = static_cast<GameSituationType>(e.entry.situation);
        info->position = e.entry.position;
        info->index = e.entry.index;
        info->overall = e.entry.overall;
        info->extraValue = e.entry.extraValue;
        list->Happend(info);
        Engine::Debug::Log(info->ToString());
    }
    // Sorted once, after the whole batch has been added.
    list->Sort();
}

void MatchProtocol::OnSend_N_MATCH_EMOTICON(int emoticonID, bool isAttackTeam) {
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_EMOTICON);
    Queue(Ax::N_MATCH_EMOTICON{emoticonID, isAttackTeam});
}

void MatchProtocol::Recv_E_MATCH_EMOTICON(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_EMOTICON);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_EMOTICON>(reader);
    if (body && gameInterface()) gameInterface()->OnShowEmoticon(body->emoticonID, body->isAttackTeam);
}

void MatchProtocol::Recv_E_BM_USER_OUT(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_BM_USER_OUT);
    const auto body = Net::ReadOrDrop<Ax::E_BM_USER_OUT>(reader);
    GameInterface* ui = gameInterface();
    if (!body || !ui) return;
    ui->paneltyType = body->paneltyType;
    // Every type is stored on the interface, but only type 2 also switches it to view mode.
    if (body->paneltyType == 2) ui->OnViewMode();
}

void MatchProtocol::Recv_E_VERSUS_BUFF_SYNC(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC);
    Net::ReadOrDrop<Ax::E_VERSUS_BUFF_SYNC>(reader);
}

}  // namespace Match
