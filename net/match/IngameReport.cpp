/*
 * Turns the running match's records into report bodies for the game server, and reads match
 * results, player lists and play patterns back from packets. Outgoing turn, game-end and highlight
 * reports are first built whole from the keeper, then go through Queue, which sends the body and
 * resets the keeper only if the send succeeded. BindCampaignReports hangs these senders on the
 * keeper's static hooks, so the match raises reports without knowing the stage they name. The
 * readers consume fields strictly in wire order, including those they drop, because a skipped read
 * would shift everything after it. They append to the caller's lists or fill shared objects.
 */
#include "net/match/IngameReport.h"

#include "base/Format.h"
#include "base/net/body/VersusBodies.h"
#include "club/campaign/CampaignManager.h"
#include "club/records/UserPlayPattern.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/data/GameReward.h"
#include "match/data/GameScoreboard.h"
#include "match/data/GameSituation.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/record/TeamRecorder.h"
#include "match/setup/DataManager.h"
#include "match/setup/GameLoader.h"
#include "match/setup/TeamManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchReportBlocks.h"
#include "net/requests/GProtocol.h"
#include "net/requests/Packet.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/overlay/WaitingUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Net {

namespace {

// Null when the keeper has no game manager; the callers here then fall back to an empty stamina
// list, a zero pitch count and batting order 0.
const Match::Team* TeamOf(const Match::GameKeeper& keeper, bool home) {
    const Match::GameManager* gameMgr = keeper.gameMgr();
    if (!gameMgr) return nullptr;
    return home ? gameMgr->homeTeam() : gameMgr->awayTeam();
}

// The current match's keeper when it is a campaign match.
Match::GameKeeper* CampaignKeeper(const char* report) {
    // The match's mode is not checked here: BindCampaignReports checks it before binding the hooks
    // that call this. The keeper is looked up at each call, so a hook never holds a pointer to one
    // that has been replaced. `report` only names the sender in the log.
    Match::GameManager* gameMgr = Match::Instance::gameMgr();
    if (!gameMgr || !gameMgr->gameKeeper()) {
        Engine::Debug::LogError(std::string("[INGAME] ") + report + ": no match keeper to report from");
        return nullptr;
    }
    return gameMgr->gameKeeper();
}

// Needs both the manager and its game info; null means there is no scoreboard to read, and the
// caller leaves the inning runs at the body's initial values.
const Match::GameScoreboard* ScoreOf(const Match::GameKeeper& keeper) {
    const Match::GameManager* gameMgr = keeper.gameMgr();
    return gameMgr && gameMgr->gameInfo() ? gameMgr->gameInfo()->gameScore() : nullptr;
}

// A player's pitching and batting slots, as every player list carries them.
void ReadSlots(PacketRead& reader, Match::xPlayerData& player) {
    // Four bytes in fixed order, pitching pair before batting pair. The calls must stay separate
    // statements in this order, since each one advances the reader.
    player.pitcher_pos = static_cast<PlayerPosition>(reader.ReadByte());
    player.pitcher_idx = reader.ReadByte();
    player.batter_pos = static_cast<PlayerPosition>(reader.ReadByte());
    player.batter_idx = reader.ReadByte();
}

// Counts the pitches of whoever stands at P now, not of the whole staff; a missing team or an
// empty mound gives 0.
int PitchCountOf(const Match::Team* team) {
    const Match::Player* pitcher = team ? team->GetDefender(PlayerPosition::P) : nullptr;
    return pitcher ? pitcher->pitchCount : 0;
}

Body::RunnerEntry RunnerOf(const Match::xRunnerData& runner) { return {runner.cardTID, runner.pitcherTID}; }

}  // namespace

// The record type is narrowed to one byte for the wire, while the ongoing and maximum values are
// passed on as they are.
std::vector<Body::StreakRecordEntry> IngameReport::StreakRecords(const std::vector<Match::xStreakRecord>& records) {
    std::vector<Body::StreakRecordEntry> entries;
    entries.reserve(records.size());
    for (const Match::xStreakRecord& record : records)
        entries.push_back({record.cardTID, static_cast<std::uint8_t>(record.recordType), record.recordValue.ongoing,
                           record.recordValue.maximum});
    return entries;
}

// Each pitcher's used stamina travels twice: whole units in a byte and hundredths in a 16-bit
// value. A total of 37.25 goes out as 37 and 3725. A null team gives an empty list, and null
// pitchers are left out, so the list can be shorter than the staff.
std::vector<Body::PitcherStaminaEntry> IngameReport::StaminaOf(const Match::Team* team) {
    std::vector<Body::PitcherStaminaEntry> entries;
    if (!team) return entries;
    for (const auto& pitcher : team->pitchers()) {
        if (!pitcher) continue;
        const float used = pitcher->useStaminaTotal;
        // The casts go through int because converting a float straight to a narrow type it does
        // not fit is undefined. The hundredths fit 16 bits only up to a total of 327.67.
        entries.push_back({pitcher->cardTID(), static_cast<std::uint8_t>(static_cast<int>(used)),
                           static_cast<std::int16_t>(static_cast<int>(used * 100.0f))});
    }
    return entries;
}

void IngameReport::OnPack_MATCH_PLAYER_RECORD(PacketWriter& writer, const std::vector<Match::xPlayerRecord>& records) {
    WriteList(writer, ReportBlocks::PlayerRecords(records));
}

void IngameReport::OnPack_MATCH_PLAYER_STREAK_RECORD(PacketWriter& writer,
                                                      const std::vector<Match::xStreakRecord>& records) {
    WriteList(writer, StreakRecords(records));
}

// The entries are built before the writer is touched, so a false return leaves no half-written
// list behind and the caller can still drop the packet.
bool IngameReport::OnPack_MATCH_SITUATION(PacketWriter& writer, const Match::GameKeeper& keeper) {
    const auto entries = ReportBlocks::Situations(keeper, 0);
    if (!entries) return false;
    WriteList(writer, *entries);
    return true;
}

void IngameReport::OnPack_USER_PLAYPATTERN(PacketWriter& writer, UserPlayPattern* pattern) {
    ReportBlocks::PlayPattern(pattern).Write(writer);
}

// A null team still writes a list, an empty one, so the reader of the block finds a count where it
// expects it.
void IngameReport::OnPack_MATCH_PLAYER_STAMINA(PacketWriter& writer, const Match::Team* team) {
    WriteList(writer, StaminaOf(team));
}

// A side whose keep data is null leaves its lists empty rather than failing the report. Streaks
// are taken from the user's own team only, whichever side that is.
Body::ReportRecords IngameReport::RecordsOf(Match::GameKeeper& keeper) {
    Body::ReportRecords records;
    if (const Match::TeamKeepData* away = keeper.awayTeamData()) {
        records.awayPitchers = ReportBlocks::PlayerRecords(away->pitcherRecords);
        records.awayBatters = ReportBlocks::PlayerRecords(away->batterRecords);
    }
    if (const Match::TeamKeepData* home = keeper.homeTeamData()) {
        records.homePitchers = ReportBlocks::PlayerRecords(home->pitcherRecords);
        records.homeBatters = ReportBlocks::PlayerRecords(home->batterRecords);
    }
    if (const Match::TeamKeepData* user = keeper.userTeamData()) records.userStreaks = StreakRecords(user->streakRecords);
    return records;
}

// The closing part shared by the turn and highlight reports. The runners go in base order, first
// to third, and the stamina lists away before home.
std::optional<Body::ReportTail> IngameReport::TailOf(Match::GameKeeper& keeper) {
    Body::ReportTail tail;
    tail.runners = {RunnerOf(keeper.runner_01Base()), RunnerOf(keeper.runner_02Base()), RunnerOf(keeper.runner_03Base())};
    tail.winPitcherID = keeper.winPitcherID();
    tail.losePitcherID = keeper.losePitcherID();
    tail.savePitcherID = keeper.savePitcherID();
    tail.playPattern = ReportBlocks::PlayPattern(keeper.userPlayPattern().get());
    // The one step that can fail. Returning nullopt here makes the whole report fail before
    // anything is sent, so the keeper still holds its records.
    auto situations = ReportBlocks::Situations(keeper, 0);
    if (!situations) return std::nullopt;
    tail.situations = std::move(*situations);
    tail.awayStamina = StaminaOf(TeamOf(keeper, false));
    tail.homeStamina = StaminaOf(TeamOf(keeper, true));
    return tail;
}

// The tail is built first because it alone can be missing; checking it early avoids copying all
// the records for a report that would be thrown away. The inning and count fields are narrowed to
// the body's widths, so they must stay within a byte, and the inning's score within 16 bits.
std::optional<Body::TurnReport> IngameReport::TurnReportOf(Match::GameKeeper& keeper) {
    std::optional<Body::ReportTail> tail = TailOf(keeper);
    if (!tail) return std::nullopt;
    Body::TurnReport turn;
    turn.playInning = static_cast<std::uint8_t>(keeper.playInning());
    turn.playInningType = static_cast<std::uint8_t>(keeper.playInningType());
    turn.playInningScore = static_cast<std::int16_t>(keeper.playInningScore());
    turn.records = RecordsOf(keeper);
    turn.pitchCount = keeper.pitchCount();
    turn.batterIndex = static_cast<std::uint8_t>(keeper.batterIndex());
    turn.outCount = static_cast<std::uint8_t>(keeper.outCount());
    turn.strikeCount = static_cast<std::uint8_t>(keeper.strikeCount());
    turn.ballCount = static_cast<std::uint8_t>(keeper.ballCount());
    turn.tail = std::move(*tail);
    return turn;
}

// Differs from the turn report in describing both teams: runs per inning, and a pitch count and
// batting order for each side, where the turn report has one pitch count and one batter index. As
// there, the tail is built first since only it can fail.
std::optional<Body::N_INGAME_HIGHLIGHT_SKIPPED> IngameReport::HighlightSkippedOf(Match::GameKeeper& keeper) {
    std::optional<Body::ReportTail> tail = TailOf(keeper);
    if (!tail) return std::nullopt;
    Body::N_INGAME_HIGHLIGHT_SKIPPED report;
    if (const Match::GameScoreboard* score = ScoreOf(keeper)) {
        for (std::size_t i = 0; i < Body::N_INGAME_HIGHLIGHT_SKIPPED::Innings; ++i) {
            // Innings are numbered from 1 and the arrays from 0, so slot 0 holds inning 1 and the
            // last slot holds inning number `Innings`.
            const int inning = static_cast<int>(i) + 1;
            report.topRuns[i] = static_cast<std::int16_t>(score->GetInningScore(inning, Match::InningType::Top));
            report.bottomRuns[i] = static_cast<std::int16_t>(score->GetInningScore(inning, Match::InningType::Bottom));
        }
    }
    report.records = RecordsOf(keeper);
    report.playInning = static_cast<std::uint8_t>(keeper.playInning());
    report.playInningType = static_cast<std::uint8_t>(keeper.playInningType());
    report.playInningScore = static_cast<std::int16_t>(keeper.playInningScore());
    const Match::Team* away = TeamOf(keeper, false);
    const Match::Team* home = TeamOf(keeper, true);
    // Taken from each team's current pitcher, because the keeper's own pitch count is a single
    // number and cannot serve both sides.
    report.awayPitchCount = PitchCountOf(away);
    report.homePitchCount = PitchCountOf(home);
    report.awayBattingOrder = static_cast<std::uint8_t>(away ? away->curBattingOrder() : 0);
    report.homeBattingOrder = static_cast<std::uint8_t>(home ? home->curBattingOrder() : 0);
    report.outCount = static_cast<std::uint8_t>(keeper.outCount());
    report.strikeCount = static_cast<std::uint8_t>(keeper.strikeCount());
    report.ballCount = static_cast<std::uint8_t>(keeper.ballCount());
    report.tail = std::move(*tail);
    return report;
}

// The shared last step of the reports that empty the keeper. The body must already be complete
// when it arrives here, since Reset follows a successful send and the keeper can't be asked again
// for the same turn.
template <class B>
Result IngameReport::Queue(const B& body, Match::GameKeeper& keeper) {
    const Result result = GProtocol::Send(SendSpec::Of<B>().NoLock().NoOverlay(), body);
    // Leaving here skips the Reset, so the records stay in the keeper and are not lost with the
    // failed send.
    if (!result.isOK()) return result;
    // The log calls come before Reset so that they print the turn just reported and not an emptied
    // keeper.
    keeper.LOG_GameTurnEnd();
    keeper.LOG_GameRecords();
    keeper.LOG_GameSituations();
    keeper.Reset();
    return Result::OK;
}

Result IngameReport::OnSend_N_INGAME_TURNEND(Match::GameKeeper& keeper, std::int32_t stageID) {
    std::optional<Body::TurnReport> turn = TurnReportOf(keeper);
    // Failed without sending or resetting: an incomplete play-by-play costs this report, not the
    // records behind it.
    if (!turn) return Result::Failed;
    return Queue(Body::N_INGAME_TURNEND{stageID, std::move(*turn)}, keeper);
}

Result IngameReport::OnSend_N_INGAME_GAMEEND(Match::GameKeeper& keeper, std::int32_t stageID) {
    std::optional<Body::TurnReport> turn = TurnReportOf(keeper);
    if (!turn) return Result::Failed;
    // The final scores are read while the body is being built, before Queue runs and resets the
    // keeper.
    return Queue(Body::N_INGAME_GAMEEND{stageID, std::move(*turn), static_cast<std::int16_t>(keeper.awayTeamScore()),
                                        static_cast<std::int16_t>(keeper.homeTeamScore())},
                 keeper);
}

Result IngameReport::OnSend_N_INGAME_HIGHLIGHT_SKIPPED(Match::GameKeeper& keeper) {
    std::optional<Body::N_INGAME_HIGHLIGHT_SKIPPED> report = HighlightSkippedOf(keeper);
    if (!report) return Result::Failed;
    return Queue(*report, keeper);
}

// Reads the recorder's team rather than the keeper, so nothing is reset after sending and the
// notice may be repeated. A missing manager, recorder or team all end in the same logged failure.
Result IngameReport::OnSend_N_INGAME_HOLDCONDITION(int side) {
    const Match::GameManager* gameMgr = Match::Instance::gameMgr();
    const Match::GameRecorder* recorder = gameMgr ? gameMgr->gameRecorder() : nullptr;
    const Match::TeamRecorder* team = recorder ? (side != 0 ? recorder->homeTeam() : recorder->awayTeam()) : nullptr;
    if (!team) {
        Engine::Debug::LogError("[INGAME] hold condition: no match recorder to report from");
        return Result::Failed;
    }
    const Body::N_INGAME_HOLDCONDITION report{static_cast<std::uint8_t>(side), team->holdCondition};
    return GProtocol::Send(SendSpec::Of<Body::N_INGAME_HOLDCONDITION>().NoLock().NoOverlay(), report);
}

Result IngameReport::OnSend_N_INGAME_PLAYTYPE_CHANGE(std::uint8_t playType) {
    return GProtocol::Send(SendSpec::Of<Body::N_INGAME_PLAYTYPE_CHANGE>().NoLock().NoOverlay(),
                           Body::N_INGAME_PLAYTYPE_CHANGE{playType});
}

Result IngameReport::OnSend_R_INGAME_INNING_CHANGE() {
    const Match::GameManager* gameMgr = Match::Instance::gameMgr();
    const Match::GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper() : nullptr;
    if (!keeper) {
        Engine::Debug::LogError("[INGAME] inning change: no match keeper to report from");
        return Result::Failed;
    }
    // Sent without the NoLock and NoOverlay settings the notices use, since this is a request that
    // expects an answer. The half goes before the inning number, and both are compared with the
    // keeper again when the answer is read.
    return GProtocol::Send(Body::R_INGAME_INNING_CHANGE{static_cast<std::uint8_t>(keeper->playInningType()),
                                                        static_cast<std::uint8_t>(keeper->playInning())});
}

Result IngameReport::OnRead_A_INGAME_INNING_CHANGE(PacketRead& reader) {
    // Comes before the answer is parsed: the returns below for a refused answer or a missing
    // keeper would otherwise leave the match paused with nothing left to resume it.
    Match::GameKeeper::UnPauseInningChange();
    Body::A_INGAME_INNING_CHANGE answer;
    const Result result = GProtocol::Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    const Match::GameManager* gameMgr = Match::Instance::gameMgr();
    const Match::GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper() : nullptr;
    if (!keeper) return Result(reader, 0, 1001);
    // Both the inning and its half must match. For example, an answer for the bottom of inning 3
    // while the keeper is at the top of 3 is logged, yet the OK result is still returned and the
    // match goes on from the keeper's state.
    if (answer.inning != keeper->playInning() || answer.inningType != static_cast<int>(keeper->playInningType()))
        Engine::Debug::LogError(Text::Format("[INGAME] Protocol Type : {0} error!",
                                             static_cast<int>(PROTOCOL_TYPE::A_INGAME_INNING_CHANGE)));
    return result;
}

Result IngameReport::OnSend_N_INGAME_PLAYER_CHANGE(Match::FieldType side, const std::vector<Match::ChangeData>& changes) {
    Body::N_INGAME_PLAYER_CHANGE report;
    // Everything other than Away is sent as 1, the same numbering the hold condition uses for its
    // side.
    report.side = static_cast<std::uint8_t>(side == Match::FieldType::Away ? 0 : 1);
    for (const Match::ChangeData& change : changes)
        report.changes.push_back({static_cast<std::uint8_t>(change.inning), change.outCardTID, change.inCardTID});
    return GProtocol::Send(SendSpec::Of<Body::N_INGAME_PLAYER_CHANGE>().NoLock().NoOverlay(), report);
}

// The hooks are static members of GameKeeper, so one binding serves whichever keeper is current
// when the hook fires. A missing data manager counts as no campaign, and hooks already set are
// left untouched.
void IngameReport::BindCampaignReports() {
    const Match::DataManager* data = Match::Instance::dataMgr();
    if (!data || data->gameMode() != Match::GameMode::Campaign) return;
    CampaignManager& campaign = CampaignManager::Inst();
    // The stage chosen when the match starts is the one its reports name.
    const std::int32_t stageID = campaign.currStage;
    // Cleared at the start so that a stage found here later comes from this match and not from an
    // earlier one.
    campaign.unreportedStage = 0;
    // The stage is captured by value: choosing another stage in the campaign while the match runs
    // does not change what its reports name.
    Match::GameKeeper::onSendTurnEnd = [stageID] {
        Match::GameKeeper* keeper = CampaignKeeper("turn end");
        return keeper ? OnSend_N_INGAME_TURNEND(*keeper, stageID) : Result::Failed;
    };
    Match::GameKeeper::onSendGameEnd = [stageID] {
        Match::GameKeeper* keeper = CampaignKeeper("game end");
        // A notice without an answer: one queued while the server is away is not known to arrive.
        const bool up = NetworkManager::Inst().IsConnected(SERVER_TYPE::GSERVER);
        // The connection was sampled before this send, so `up` tells whether the server was there
        // when the notice was handed over, not what became of it afterwards.
        const Result result = keeper ? OnSend_N_INGAME_GAMEEND(*keeper, stageID) : Result::Failed;
        // Either sign is enough. With the link down, the send may still return OK for a queued
        // body: `up` is false, so the stage is kept as unreported although the hook returns OK.
        if (!up || !result.isOK()) {
            Engine::Debug::LogWarning(Text::Format("[INGAME] the game end of stage {0} could not be reported", stageID));
            CampaignManager::Inst().unreportedStage = stageID;
        }
        return result;
    };
    Match::GameKeeper::onSendPlayType = [](Match::PlayType type) {
        return OnSend_N_INGAME_PLAYTYPE_CHANGE(static_cast<std::uint8_t>(type));
    };
    // Neither this hook nor the play type one names a stage or needs the keeper, so both pass
    // their arguments straight on.
    Match::GameKeeper::onSendPlayerChange = [](Match::FieldType side, const std::vector<Match::ChangeData>& changes) {
        return OnSend_N_INGAME_PLAYER_CHANGE(side, changes);
    };
}

}  // namespace Net

namespace Net {

// Appends to `players` without clearing it. The byte index is sufficient even for the largest
// list: with a count of 255 it stops at 255 before it could wrap.
void IngameReport::OnRead_E_MATCH_GAME_RESULT_P_LIST(PacketRead& reader, std::vector<Match::xPlayerData>& players) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerData player;
        // This list carries no unique ID, so players from it can be told apart by card only.
        player.uniqueID = 0;
        player.cardTID = reader.ReadInt32();
        ReadSlots(reader, player);
        players.push_back(std::move(player));
    }
}

void IngameReport::OnRead_E_MATCH_PLAYER_CHANGE_LIST(PacketRead& reader, std::vector<Match::xChangeData>& changes) {
    for (const auto& entry : ReadList<BodyAx::E_MATCH_INFO_VERSUS::Change>(reader))
        changes.push_back({entry.sequence, entry.change.inning, entry.change.inCardTID, entry.change.outCardTID});
    // Entries may arrive in any order. The stable sort keeps those with equal sequence numbers in
    // arrival order, and it covers the whole vector, including changes the caller had put there
    // before.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Match::xChangeData& a, const Match::xChangeData& b) { return a.seqNO < b.seqNO; });
}

void IngameReport::OnRead_E_MATCH_PLAYER_RECORD(PacketRead& reader, std::vector<Match::xPlayerRecord>& records) {
    // The leading 0 fills a field of the record that the wire entry does not carry.
    for (const Body::PlayerRecordEntry& entry : ReadList<Body::PlayerRecordEntry>(reader))
        records.push_back({0, entry.cardTID, entry.recordType, entry.recordValue});
}

// Restores what StreakRecords writes: the same entry type is read here, and its ongoing and
// maximum values are put back into one value object.
void IngameReport::OnRead_E_MATCH_PLAYER_STREAK_RECORD(PacketRead& reader, std::vector<Match::xStreakRecord>& records) {
    for (const Body::StreakRecordEntry& entry : ReadList<Body::StreakRecordEntry>(reader)) {
        StreakRecord::Value value;
        value.ongoing = entry.ongoing;
        value.maximum = entry.maximum;
        records.emplace_back(entry.cardTID, entry.recordType, value);
    }
}

std::shared_ptr<Match::GameSituation> IngameReport::OnRead_E_MATCH_GAME_SITUATION(PacketRead& reader) {
    const std::vector<BodyAx::E_MATCH_SITUATION::Entry> entries = ReadList<BodyAx::E_MATCH_SITUATION::Entry>(reader);
    // The list is read completely first because the situation is constructed with the number of
    // entries it will receive.
    auto situation = std::make_shared<Match::GameSituation>(static_cast<int>(entries.size()));
    for (const BodyAx::E_MATCH_SITUATION::Entry& wire : entries) {
        auto entry = std::make_shared<Match::GameSituationInfo>();
        entry->sequence = wire.sequence;
        entry->cardTID = wire.entry.cardTID;
        entry->inning = wire.entry.inning;
        entry->inningType = wire.entry.inningType;
        entry->situation = static_cast<Match::GameSituationType>(wire.entry.situation);
        entry->position = wire.entry.position;
        entry->index = wire.entry.index;
        entry->overall = wire.entry.overall;
        entry->extraValue = wire.entry.extraValue;
        situation->Happend(std::move(entry));
    }
    // Sorted once after the last entry, so that the play-by-play is in order before anyone gets
    // the object, however the entries arrived.
    situation->Sort();
    return situation;
}

// Works in two stages: everything is read from the packet into the loader and a few locals, and
// only then is the data manager touched. A failed read therefore throws before any reward or match
// state has changed.
std::shared_ptr<Match::GameLoader> IngameReport::OnRecv_E_MATCH_GAME_RESULT(PacketRead& reader, Match::DataManager* data) {
    auto loader = std::make_shared<Match::GameLoader>();
    // Of these seven bytes only index 4, the half, and index 5, the inning, are used, near the
    // end; the rest are read to reach the inning scores.
    const std::vector<std::uint8_t> head = reader.ReadBytes(7);
    const int count = reader.ReadInt16();
    for (int i = 0; i < count; ++i) {
        const int inning = reader.ReadByte();
        const int side = reader.ReadByte();
        const int runs = reader.ReadInt16();
        // Side 0 is away and 1 is home. A row with another side is dropped, but its three values
        // have been read by then, so the next row still starts in the right place.
        if (side == 0) loader->awayTeamInfo.inningScore.emplace_back(inning, runs);
        if (side == 1) loader->homeTeamInfo.inningScore.emplace_back(inning, runs);
    }
    Match::xTeamLoadInfo& away = loader->awayTeamInfo;
    Match::xTeamLoadInfo& home = loader->homeTeamInfo;
    // The packet holds both player lists and then both change lists, away first each time. Merging
    // the two loops would read the home players as away changes.
    for (Match::xTeamLoadInfo* team : {&away, &home}) OnRead_E_MATCH_GAME_RESULT_P_LIST(reader, team->players.emplace());
    for (Match::xTeamLoadInfo* team : {&away, &home}) OnRead_E_MATCH_PLAYER_CHANGE_LIST(reader, team->changeDatas.emplace());
    // Here the order is by team: away pitchers and batters, then home pitchers and batters. Each
    // emplace creates the list even when no entries follow, so an empty list differs from one
    // never read.
    OnRead_E_MATCH_PLAYER_RECORD(reader, away.pitcherRecords.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, away.batterRecords.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, home.pitcherRecords.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, home.batterRecords.emplace());
    loader->winPitcherID = reader.ReadInt32();
    loader->losePitcherID = reader.ReadInt32();
    loader->savePitcherID = reader.ReadInt32();
    loader->gameSituation = OnRead_E_MATCH_GAME_SITUATION(reader);
    // Kept in locals because the reward object belongs to `data`, which may be null, while the
    // MVP's ID between them goes straight to the loader.
    const std::int32_t rankPoint = reader.ReadInt32();
    const std::int32_t goldenBalls = reader.ReadInt32();
    loader->mvpPlayerID = reader.ReadInt32();
    const std::int32_t streakBonus = reader.ReadInt32();
    const std::int32_t streakWins = reader.ReadInt32();
    loader->playInningType = static_cast<Match::InningType>(head[4]);
    loader->playInning = head[5];
    // Placed after the last read, so a caller without a data manager still gets the full result
    // and the packet is consumed. The loader then lacks team and user IDs, and the match server's
    // connection stays open.
    if (!data) return loader;
    if (const auto& reward = data->gameReward()) {
        reward->Set_RankPoint(rankPoint);
        reward->Set_GoldenBalls(goldenBalls);
        reward->SetStreakWinBonusPoint(streakBonus);
        reward->SetStreakWin(streakWins);
    }
    // Team and user IDs are not in the packet; they come from the match setup and are filled in
    // before ApplyMatchResult, so that it works on a complete loader. A missing team leaves its
    // user ID unset.
    home.teamTID = data->homeTeamTID();
    away.teamTID = data->awayTeamTID();
    if (const auto homeTeam = data->teamMgr().homeTeam()) home.userID = homeTeam->userCode;
    if (const auto awayTeam = data->teamMgr().awayTeam()) away.userID = awayTeam->userCode;
    loader->ApplyMatchResult(data);
    loader->LOG_GameInfo();
    loader->LOG_TeamInfo();
    // Last on purpose: the result has been read and applied by now, so nothing more is needed from
    // the match server.
    NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
    return loader;
}

}  // namespace Net

namespace Net {

// Four reads, ten bytes in all: 4 + 1 + 4 + 1. They must match the message's layout even though no
// value is kept.
void IngameReport::OnRecv_E_PLAYER_STATUS(PacketRead& reader) {
    reader.ReadInt32();
    reader.ReadByte();
    reader.ReadInt32();
    reader.ReadByte();
}

void IngameReport::OnRead_A_USER_JOIN_P_LIST(PacketRead& reader, int, std::vector<Match::xPlayerData>& players) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = reader.ReadInt32();
        player.cardTID = reader.ReadInt32();
        player.useStamina = reader.ReadByte();
        // Dropped, but it has to be read: without it the condition and every field after it would
        // be taken one byte too early.
        reader.ReadByte();
        player.condition = static_cast<ConditionState>(reader.ReadByte());
        ReadSlots(reader, player);
        player.cardRank = reader.ReadByte();
        player.cardLv = reader.ReadByte();
        players.push_back(std::move(player));
    }
}

// Near to the join list but not interchangeable with it. An entry here takes 20 bytes, with five
// unused ones before the stamina and no rank or level at the end; a join entry takes 17.
void IngameReport::OnRead_A_MATCH_PLAYER_LIST_QUICK(PacketRead& reader, std::vector<Match::xPlayerData>& players) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = reader.ReadInt32();
        player.cardTID = reader.ReadInt32();
        reader.ReadInt32();
        reader.ReadByte();
        player.useStamina = reader.ReadByte();
        reader.ReadByte();
        player.condition = static_cast<ConditionState>(reader.ReadByte());
        ReadSlots(reader, player);
        players.push_back(std::move(player));
    }
}

namespace {

// Returns the caller's own pointer by reference, so a pattern made here stays with the caller
// after the read. An existing one is reused and added to, not replaced.
std::shared_ptr<UserPlayPattern>& Made(std::shared_ptr<UserPlayPattern>& pattern) {
    if (!pattern) pattern = std::make_shared<UserPlayPattern>();
    return pattern;
}

// The two layouts of a play pattern differ only in the width of their numbers. The one-byte
// counts, flags and indexes are the same in both.
int ReadValue(PacketRead& reader, bool wide) { return wide ? reader.ReadInt32() : reader.ReadInt16(); }

// One zone block belongs to one combination of pitcher or batter and left or not. A flag byte
// other than 1 counts as false.
void ReadZone(PacketRead& reader, UserPlayPattern& pattern, bool wide) {
    const bool isPitcher = reader.ReadByte() == 1;
    const bool isLeft = reader.ReadByte() == 1;
    std::array<int, UserPlayPattern::LocationCount> total{};
    std::array<int, UserPlayPattern::LocationCount> count{};
    for (int i = 0; i < UserPlayPattern::LocationCount; ++i) {
        // Total and count alternate for each location, so they are read pairwise; reading all
        // totals first would mix the two up.
        total[i] = ReadValue(reader, wide);
        count[i] = ReadValue(reader, wide);
    }
    pattern.SetHotColdCount(isPitcher, isLeft, total, count);
}

// The index comes first but is checked only after the counts have been read. With two directions,
// 0 and 1 are accepted and 2 throws before this path is stored; zones and paths read earlier stay
// in the pattern.
void ReadPath(PacketRead& reader, UserPlayPattern& pattern, bool wide) {
    const int index = reader.ReadByte();
    std::array<int, UserPlayPattern::DirectionCount> counts{};
    for (int& value : counts) value = ReadValue(reader, wide);
    auto& directions = pattern.directionHitBall();
    if (index >= static_cast<int>(directions.size()))
        throw Engine::IndexOutOfRangeException(Text::Format("play pattern direction {0} of {1}", index, directions.size()));
    // Overwrites the direction's counts, so if an index appears twice in a packet the later one
    // stands.
    directions[static_cast<std::size_t>(index)].direction = counts;
}

}  // namespace

// Two lists, each with its own count byte: zones first, then paths. The pattern is made before
// either count is read, so the caller gets one even when both are 0.
void IngameReport::ReadPattern(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern, bool wide) {
    UserPlayPattern& made = *Made(pattern);
    const std::uint8_t zones = reader.ReadByte();
    for (std::uint8_t i = 0; i < zones; ++i) ReadZone(reader, made, wide);
    const std::uint8_t paths = reader.ReadByte();
    for (std::uint8_t i = 0; i < paths; ++i) ReadPath(reader, made, wide);
}

void IngameReport::OnRead_USER_PLAYPATTERN(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadPattern(reader, pattern, true);
}

// Reads a single zone with no count in front, as the path reader below does for a single path;
// ReadPattern is for the full block.
void IngameReport::OnRead_USER_PLAYPATTERN_ZONE(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadZone(reader, *Made(pattern), true);
}

void IngameReport::OnRead_USER_PLAYPATTERN_PATH(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadPath(reader, *Made(pattern), true);
}

void IngameReport::OnRead_A_MATCH_PLAYPATTERN(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadPattern(reader, pattern, false);
}

std::shared_ptr<Match::xTeamLoadData> IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(PacketRead& reader) {
    auto team = std::make_shared<Match::xTeamLoadData>();
    team->userID = reader.ReadInt32();
    team->teamName = reader.ReadString();
    team->teamGroupTID = reader.ReadInt32();
    team->teamUniformTID = reader.ReadInt32();
    // Four 32-bit values, 16 bytes, that the team data has no use for; they lie between the
    // uniform and the country code and must be passed over.
    for (int i = 0; i < 4; ++i) reader.ReadInt32();
    team->countryCode = reader.ReadByte();
    team->starter = reader.ReadByte();
    team->userStatus = reader.ReadByte();
    team->rank = reader.ReadInt32();
    team->rankPoint = reader.ReadInt32();
    team->userTierGrade = reader.ReadByte();
    team->userTierLv = reader.ReadByte();
    // The packet names one uniform set, and the table splits it into away and home uniforms.
    // Without a table row both keep their initial values and the team is still returned.
    if (const UniformListData* uniform = UniformListTBL::GetData(team->teamUniformTID)) {
        team->awayUniformTID = uniform->awayTID;
        team->homeUniformTID = uniform->homeTID;
    }
    return team;
}

void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(PacketRead& reader, bool useDH, int starterPitcherIdx,
                                                                std::vector<Match::xPlayerData>& players) {
    // Batting slots count from 0, so 8 is the ninth place in the order.
    constexpr int PitcherBatsNinth = 8;
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = reader.ReadInt32();
        player.cardTID = reader.ReadInt32();
        player.useStamina = reader.ReadByte();
        reader.ReadByte();
        player.condition = static_cast<ConditionState>(reader.ReadByte());
        player.nStaminaValue = reader.ReadInt16();
        ReadSlots(reader, player);
        // Must follow ReadSlots, which would otherwise overwrite the batting slot set here. With
        // no designated hitter and a starter index of 0, the player whose pitching index is 0 gets
        // slot 8 as P, whatever batting values the packet had.
        if (!useDH && player.pitcher_idx == starterPitcherIdx) {
            player.batter_pos = PlayerPosition::P;
            player.batter_idx = PitcherBatsNinth;
        }
        player.cardRank = reader.ReadByte();
        player.cardLv = reader.ReadByte();
        // One byte for each stat in index order. StatCount therefore also fixes the entry's
        // length: changing it without the sender would misalign every player after the first.
        for (int stat = 0; stat < Match::xPlayerStat::StatCount; ++stat) player.Set_AddStat(0, stat, reader.ReadByte());
        players.push_back(std::move(player));
    }
}

// Each entry is 5 bytes, and the list must be read through so that the block after it starts in
// the right place.
void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(PacketRead& reader) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        reader.ReadInt32();
        reader.ReadByte();
    }
}

// Each entry is 22 bytes: 1 + 4 + 4 + 2 + 2 + 1 + 8. Nothing is kept.
void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(PacketRead& reader) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        reader.ReadByte();
        reader.ReadInt32();
        reader.ReadInt32();
        reader.ReadInt16();
        reader.ReadInt16();
        reader.ReadByte();
        reader.ReadDouble();
    }
}

void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(PacketRead& reader) {
    // The pattern is parsed into a temporary object instead of being skipped by length, since its
    // size depends on its two counts. The checks still apply: an out-of-range direction index
    // throws here too.
    std::shared_ptr<UserPlayPattern> dropped;
    ReadPattern(reader, dropped, false);
}

}  // namespace Net
