// Pauses, substitutions and the in-game turn reports of the versus protocol.
#include "net/MatchProtocol.h"

#include "base/EnumNames.h"
#include "base/net/body/VersusBodies.h"
#include "engine/log/Debug.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/data/GameKeeper.h"
#include "match/data/SetInfo.h"
#include "match/flow/GameInterface.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchParts.h"
#include "match/game/GameManager.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "net/IngameReport.h"
#include "net/Packet.h"
#include "tables/IngameCommonTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Mech = Vesk::Mechanism;

// Played by Recv_E_MATCH_PAUSE on entry to the Pause state, so further pause messages during the
// same pause stay silent.
constexpr int CallTimeSound = 16;

// True for a team that is controlled here or run by the AI. A null team gives false, so callers
// may pass an unchecked pointer.
bool Drives(const Team* team) { return team && (team->isControl() || team->isAI()); }

// Copies the received substitutions one by one, keeping their order and any duplicates. An empty
// list gives an empty vector, which ApplyChanges still receives.
std::vector<ChangeData> ToChanges(const std::vector<Net::Versus::Substitution>& list) {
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

// Writes a count byte, then each entry as inning, outgoing card and incoming card. The inning
// comes from the argument and not from ChangeData::inning, so all entries of one call carry the
// same inning.
void WriteChanges(Net::PacketWriter& pw, int inning, const std::vector<ChangeData>& changes) {
    pw.Serialize(static_cast<std::uint8_t>(changes.size() & 0xFF));
    const std::size_t n = std::min<std::size_t>(changes.size(), 255);
    for (std::size_t i = 0; i < n; ++i) {
        pw.Serialize(static_cast<std::uint8_t>(inning));
        pw.Serialize(static_cast<std::int32_t>(changes[i].outCardTID));
        pw.Serialize(static_cast<std::int32_t>(changes[i].inCardTID));
    }
}

// Falls back to 0 without a data manager, so the packets that carry the number keep their layout.
int GameNo() {
    const DataManager* data = Instance::dataMgr();
    return data ? data->setInfo().gameNo : 0;
}

}  // namespace

// Tells the server that a side starts or ends a pause. Nothing is built or queued unless BeginSend
// lets the message through the NetworkGame gate. SendResume uses the same message with pause false
// and flag 0.
void MatchProtocol::OnSend_N_MATCH_PAUSE(bool pause, bool awayIsMine, int flag) {
    if (!BeginSend(Gate::NetworkGame, PROTOCOL_TYPE_AX::N_MATCH_PAUSE)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_PAUSE);
    // The wire order is flag, pause, side, which differs from the parameter order. Every non-zero
    // flag is sent as true.
    pw.Serialize(flag != 0);
    pw.Serialize(pause);
    pw.Serialize(static_cast<std::uint8_t>(awayIsMine ? 1 : 0));
    Queue(pw);
}

// Takes over the pause counts and both pause flags from the server, and enters the Pause state
// when either side is pausing. Everything needed is checked before the first write, so a body that
// can't be read changes nothing. When both flags are false only counts and flags change; the state
// is not moved from here.
void MatchProtocol::Recv_E_MATCH_PAUSE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PAUSE);
    const auto body = Net::Versus::Pause::Read(reader);
    GameInfo* info = gameInfo();
    Team* home = gameMgr_ ? gameMgr_->homeTeam() : nullptr;
    Team* away = gameMgr_ ? gameMgr_->awayTeam() : nullptr;
    if (!body || !info || !home || !away) return;
    // A count falls by at least one when it moves, and never rises.
    const auto count = [](Team* team, int received) {
        // With 3 held, receiving 3 keeps 3, receiving 1 gives 1, and receiving 5 gives min(5, 2) =
        // 2.
        const int next = received == team->pauseCount ? received : std::min(received, team->pauseCount - 1);
        // The floor matters when the count is already used up: with 0 held and 2 received, min(2,
        // -1) is -1, which is stored as 0.
        team->pauseCount = std::max(next, 0);
    };
    count(home, body->homeCount);
    count(away, body->awayCount);
    // Only the away team is asked. If it is not mine, the home side's flag is read as my own
    // pause.
    const bool awayMine = away->isMyTeam();
    const bool myPause = awayMine ? body->awayPause : body->homePause;
    const bool otherPause = awayMine ? body->homePause : body->awayPause;
    info->isMyPause = myPause;
    info->isOtherPause = otherPause;
    // The state test keeps a second message during a running pause from reloading the substitution
    // time and playing the sound again. gameMgr_ needs no further check, since both teams came
    // from it.
    if ((myPause || otherPause) && State() != GameStateType::Pause) {
        info->changePlayerTime = IngameCommonTBL::GetData(IngameCommonData::VsUser_SubstituteTime);
        if (IGameSound* sound = gameMgr_->gameSound()) {
            sound->PlaySound(CallTimeSound);
        } else {
            Engine::Debug::LogError("[MatchProtocol] no GameSound: the call-time sound is not played");
        }
        // Comes last, so the flags and the substitution time are in place when the Pause state is
        // entered.
        Force(GameStateType::Pause);
    }
}

// Announces the substitutions chosen for one side. The server replies through
// Recv_E_MATCH_PLAYER_CHANGE, where the changes are applied to the team.
void MatchProtocol::OnSend_N_MATCH_PLAYER_CHANGE(bool awayIsMine, const std::vector<ChangeData>& changes) {
    if (!BeginSend(Gate::NetworkGame, PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE);
    pw.Serialize(awayIsMine);
    // Inning 0 is sent when there is no GameInfo.
    WriteChanges(pw, gameInfo() ? gameInfo()->inning() : 0, changes);
    Queue(pw);
}

// Asks for the end of the pause on behalf of a team this client drives. For any other team it does
// nothing, so the receive path can call it without asking whose change it was.
void MatchProtocol::SendResume(const Team* team) {
    if (!Drives(team)) return;
    OnSend_N_MATCH_PAUSE(false, team->fieldType() == FieldType::Away, 0);
}

// The server code picks the step. Code 0 applies the changes and asks to resume, code 1 ends the
// pause and moves play on, code 2 does nothing, and other codes ask to resume without applying the
// changes.
void MatchProtocol::Recv_E_MATCH_PLAYER_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE);
    const auto body = Net::Versus::PlayerChange::Read(reader, false);
    GameInfo* info = gameInfo();
    if (!body || !info || !gameMgr_) return;
    Team* team = body->away ? gameMgr_->awayTeam() : gameMgr_->homeTeam();
    if (!team) return;
    GameAct* act = gameMgr_->gameAct();
    GameAct::Change* change = act ? act->change() : nullptr;
    switch (body->serverCode) {
        case 0:
            // Clears my own flag only. The other side's flag stays as it is until code 1 or the
            // next pause message.
            if (team->isMyTeam()) info->isMyPause = false;
            ApplyChanges(team, ToChanges(body->changes));
            SendResume(team);
            return;
        case 1: {
            info->pause = false;
            const Team* teams[] = {gameMgr_->homeTeam(), gameMgr_->awayTeam()};
            // Relies on the order of MatchPlayerStatus: each value below Play counts as still
            // loading. Only my own team is tested, so the opponent's progress has no effect here.
            const bool loading = std::any_of(std::begin(teams), std::end(teams), [](const Team* t) {
                return t && t->isMyTeam() && static_cast<int>(t->matchPlayerState) < static_cast<int>(MatchPlayerStatus::Play);
            });
            // While my team is still loading, its players are created and set up instead of
            // playing a substitution. This path returns early, so it neither clears the two pause
            // flags nor sends a status.
            if (loading) {
                if (IPlayerManager* players = playerMgr()) {
                    players->CreatePitcher();
                    players->CreateBatter();
                    players->CreateDefender();
                }
                // Raised after the pitcher, batter and defenders have been created, so the setup
                // handlers run with the players requested above.
                if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
                    events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::Setup, -1);
                    events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::Setup, Mech::MBaseType::None, false);
                }
                // Drops the pending lists, so they can't lead to the ChangePlayer state later.
                if (change) change->Clear();
                return;
            }
            info->isMyPause = false;
            info->isOtherPause = false;
            // Pending changes of either team go through the ChangePlayer state. With both lists
            // empty there is nothing to go through, and completion is reported at once.
            if (change && (!change->offenseTeamChangeList.empty() || !change->defenseTeamChangeList.empty())) {
                gameMgr_->SetGameState(GameStateType::ChangePlayer, false);
            } else if (Drives(team) || gameMgr_->curModuleType() == PlayModuleType::NetPlay) {
                // Sent when this client drives the team named in the message, or in the NetPlay
                // module whichever team it was.
                OnSend_N_MATCH_STATUS(MatchStatus::ChangePlayerComplete);
            }
            return;
        }
        case 2: return;
        default: SendResume(team); return;
    }
}

void MatchProtocol::OnPack_MATCH_INGAME_RECORD(Net::PacketWriter& pw, const std::vector<xPlayerRecord>& records) {
    Net::IngameReport::OnPack_MATCH_PLAYER_RECORD(pw, records);
}

// The result is passed on so that the turn report can be abandoned when the situation can't be
// packed.
bool MatchProtocol::OnPack_MATCH_INGAME_SITUATION(Net::PacketWriter& pw, const GameKeeper& gKeeper) {
    return Net::IngameReport::OnPack_MATCH_SITUATION(pw, gKeeper);
}

// Writes the runner's card and the pitcher's card as two 32-bit values. The turn report calls it
// once per base, so each report logs three of these lines.
void MatchProtocol::OnPack_MATCH_INGAME_RUNNER(Net::PacketWriter& pw, const xRunnerData& runner) {
    pw.Serialize(static_cast<std::int32_t>(runner.cardTID));
    pw.Serialize(static_cast<std::int32_t>(runner.pitcherTID));
    Engine::Debug::LogWarning("========== RunnerTID : " + std::to_string(runner.cardTID) +
                              " / OPTID : " + std::to_string(runner.pitcherTID));
}

// Writes a count byte, then a 32-bit card id and a one-byte value per player. An empty list leaves
// just a zero count.
void MatchProtocol::OnPack_MATCH_INGAME_STAMINA(Net::PacketWriter& pw, const std::vector<xPlayerValue>& values) {
    pw.Serialize(static_cast<std::uint8_t>(values.size() & 0xFF));
    const std::size_t n = std::min<std::size_t>(values.size(), 255);
    for (std::size_t i = 0; i < n; ++i) {
        pw.Serialize(static_cast<std::int32_t>(values[i].cardTID));
        pw.Serialize(static_cast<std::uint8_t>(values[i].statValue));
    }
}

// Packs the finished turn into one message: score and counts, player records, situation, runners,
// deciding pitchers and stamina. The fields have no tags, so their order is the format. The keeper
// is cleared only when the message has been queued; each failure leaves its data as it was.
Net::Result MatchProtocol::OnSend_N_MATCH_INGAME_TURNEND() {
    GameKeeper* keeper = gameMgr_ ? gameMgr_->gameKeeper() : nullptr;
    if (!keeper) {
        Engine::Debug::LogError("!!!--ERROR--!!!");
        return Net::Result::Failed;
    }
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND);
    // The only body here that names an encryption type; the others use Body's default.
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND, Net::PACKET_ENCRYPT_TYPE::pET_AES);
    pw.Serialize(static_cast<std::uint8_t>(keeper->playInningScore()));
    // Sent in hundredths and cut towards zero: 45.678 becomes 4567.8 and goes out as 4567.
    pw.Serialize(static_cast<std::int16_t>(std::trunc(keeper->pitcherStamina() * 100.0f)));
    pw.Serialize(static_cast<std::int32_t>(keeper->pitchCount()));
    pw.Serialize(static_cast<std::uint8_t>(keeper->batterIndex()));
    pw.Serialize(static_cast<std::int32_t>(GameNo()));
    pw.Serialize(static_cast<std::uint8_t>(gameInfo() ? gameInfo()->hitResult() : HitResult::None));
    pw.Serialize(static_cast<std::uint8_t>(keeper->outCount()));
    pw.Serialize(static_cast<std::uint8_t>(keeper->strikeCount()));
    pw.Serialize(static_cast<std::uint8_t>(keeper->ballCount()));
    // An empty team used in place of one the keeper doesn't have. Its record lists are empty, so
    // the blocks below are still written in the same order.
    static const TeamKeepData none(0);
    const TeamKeepData& home = keeper->homeTeamData() ? *keeper->homeTeamData() : none;
    const TeamKeepData& away = keeper->awayTeamData() ? *keeper->awayTeamData() : none;
    OnPack_MATCH_INGAME_RECORD(pw, home.pitcherRecords);
    OnPack_MATCH_INGAME_RECORD(pw, home.batterRecords);
    OnPack_MATCH_INGAME_RECORD(pw, away.pitcherRecords);
    OnPack_MATCH_INGAME_RECORD(pw, away.batterRecords);
    // Leaves before Queue, so the partly written packet is dropped and the keeper is not reset.
    if (!OnPack_MATCH_INGAME_SITUATION(pw, *keeper)) return Net::Result::Failed;
    // All three bases are written, occupied or not, because the position in the packet is what
    // tells the base.
    OnPack_MATCH_INGAME_RUNNER(pw, keeper->runner_01Base());
    OnPack_MATCH_INGAME_RUNNER(pw, keeper->runner_02Base());
    OnPack_MATCH_INGAME_RUNNER(pw, keeper->runner_03Base());
    pw.Serialize(static_cast<std::int32_t>(keeper->winPitcherID()));
    pw.Serialize(static_cast<std::int32_t>(keeper->losePitcherID()));
    pw.Serialize(static_cast<std::int32_t>(keeper->savePitcherID()));
    // Stamina is reported for the user's team only, unlike the records, which cover both teams.
    const TeamKeepData* user = keeper->userTeamData();
    OnPack_MATCH_INGAME_STAMINA(pw, user ? user->pitcherStamina : none.pitcherStamina);
    if (!Queue(pw)) {
        Engine::Debug::LogError("[INGAME] N_MATCH_INGAME_TURNEND error!");
        return Net::Result::Failed;
    }
    // Must follow a successful Queue, as it clears the turn just reported.
    keeper->Reset();
    return Net::Result::OK;
}

// Asks the server to confirm the inning the keeper is in. The packet lock taken here is held until
// the answer arrives, so a second request fails while one is open.
Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_INNING_CHANGE() {
    GameKeeper* keeper = gameMgr_ ? gameMgr_->gameKeeper() : nullptr;
    if (!keeper) {
        Engine::Debug::LogError("!!!--ERROR--!!!");
        return Net::Result::Failed;
    }
    // Taken after the keeper check, so that early return leaves no lock behind.
    if (!Packet::Lock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE)) return Net::Result::Failed;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);
    pw.Serialize(static_cast<std::int32_t>(GameNo()));
    pw.Serialize(static_cast<std::uint8_t>(keeper->playInningType()));
    pw.Serialize(static_cast<std::uint8_t>(keeper->playInning()));
    if (Queue(pw)) return Net::Result::OK;
    Engine::Debug::LogError("[INGAME] OnSend_R_SEASON_INGAME_INNING_CHANGE error!");
    // No answer will come for a message that was not queued, so the lock is released here.
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);
    return Net::Result::Failed;
}

// Ends the wait begun by the request and adopts the server's inning if it differs. The lock and
// the keeper's pause are released before the body is read, so an unreadable answer can't leave
// either in place.
Net::Result MatchProtocol::OnRecv_A_MATCH_INGAME_INNING_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE);
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);
    GameKeeper::UnPauseInningChange();
    const auto body = Net::Versus::InningChangeAnswer::Read(reader);
    if (!body) return Net::Result::Failed;
    Net::Result result(reader, static_cast<std::uint16_t>(body->serverCode), 0);
    GameKeeper* keeper = gameMgr_ ? gameMgr_->gameKeeper() : nullptr;
    GameInfo* info = gameInfo();
    // An answer that matches the keeper in both inning and inningType changes nothing. With the
    // keeper at inning 3 and an answer of 4, the inning is advanced.
    if (keeper && info && result.isOK() &&
        (body->inning != keeper->playInning() || body->inningType != keeper->playInningType())) {
        info->ChangeInning();
        // Set after ChangeInning, so the server's number is the one that stands.
        info->SetInning(body->inning);
    }
    return result;
}

// Requests substitutions outside the N_ and E_ exchange, with one request open at a time. The lock
// is released by the answer, or below when the packet can't be queued.
Net::Result MatchProtocol::OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType fieldType,
                                                               const std::vector<ChangeData>& changeList) {
    if (!Packet::Lock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE)) return Net::Result::Failed;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE);
    pw.Serialize(static_cast<std::uint8_t>(fieldType));
    WriteChanges(pw, gameInfo() ? gameInfo()->inning() : 0, changeList);
    if (Queue(pw)) return Net::Result::OK;
    Engine::Debug::LogError("[INGAME] OnSend_R_SEASON_INGAME_PLAYER_CHANGE error!");
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE);
    return Net::Result::Failed;
}

// Finishes the request: an accepted change is applied and shown, a refused one is dropped and the
// turn is ended. The lock goes first, so a body that fails to read doesn't block later requests.
Net::Result MatchProtocol::OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE);
    Packet::Unlock(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE);
    const auto body = Net::Versus::PlayerChange::Read(reader, true);
    if (!body) return Net::Result::Failed;
    const Net::Result result(reader, static_cast<std::uint16_t>(body->serverCode), 0);
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    if (result.isOK()) {
        // The side and the changes come from the answer and not from the list that was requested.
        ApplyChanges(body->away ? gameMgr_->awayTeam() : gameMgr_->homeTeam(), ToChanges(body->changes));
        // The pause display is taken down before the ChangePlayer state is forced.
        if (GameInterface* ui = gameInterface()) ui->OnPause(false);
        Force(GameStateType::ChangePlayer);
    } else {
        // The refused change must not stay pending, so its lists are emptied before play moves to
        // TurnEnd.
        if (act && act->change()) act->change()->Clear();
        Engine::Debug::LogError("[INGAME] OnRecv_A_VERSUS_INGAME_PLAYER_CHANGE error! code : " +
                                std::to_string(body->serverCode));
        Force(GameStateType::TurnEnd);
    }
    return result;
}

}  // namespace Match
