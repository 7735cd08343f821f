/*
 * Packs match reports from the GameKeeper and reads the server's match result, player lists and
 * play patterns back into match objects. The turn-end, game-end and highlight reports share
 * WriteRecords and WriteTail and finish in Queue, which sends, logs and then resets the keeper.
 * Lists travel as a count followed by fixed fields per entry, and fields that are not kept are
 * still read so that the next one lines up. BindCampaignReports installs the hooks for turn end
 * and game end and has to run once the game mode is known. The inning change is the one exchange
 * here that takes a lock, which its answer releases.
 */
#include "net/IngameReport.h"

#include "club/records/UserPlayPattern.h"
#include "engine/log/Debug.h"
#include "match/data/GameKeeper.h"
#include "match/data/GameLoader.h"
#include "match/data/GameRecorder.h"
#include "match/data/GameScoreboard.h"
#include "match/data/TeamRecorder.h"
#include "match/data/GameReward.h"
#include "match/data/GameSituation.h"
#include "match/flow/Instance.h"
#include "match/game/GameManager.h"
#include "match/player/Player.h"
#include "match/setup/DataManager.h"
#include "club/roster/TeamInfo.h"
#include "match/setup/TeamManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/overlay/WaitingUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Net {

namespace {

// Keeps the low eight bits, as a list's length is one byte on the wire: 12 stays 12, 300 becomes
// 44.
std::uint8_t Count(std::size_t size) { return static_cast<std::uint8_t>(size & 0xFF); }

// The number of entries to write, cut the same way as the count byte, so the two agree for a list
// of any length. A list of 300 announces 44 and writes its first 44 entries.
template <class T>
std::size_t Entries(const std::vector<T>& list) {
    return Count(list.size());
}

// The runner's card comes first and the pitcher's second, the reverse of the season events, where
// the pitcher leads.
void WriteRunner(PacketWriter& writer, const Match::xRunnerData& runner) {
    writer.Serialize(static_cast<std::int32_t>(runner.cardTID));
    writer.Serialize(static_cast<std::int32_t>(runner.pitcherTID));
}

// Gives nullptr when the keeper has no game manager. The callers pass that on, and the writers
// turn it into zeros or an empty list.
const Match::Team* TeamOf(const Match::GameKeeper& keeper, bool home) {
    const Match::GameManager* gameMgr = keeper.gameMgr();
    if (!gameMgr) return nullptr;
    return home ? gameMgr->homeTeam() : gameMgr->awayTeam();
}

// The current match's keeper when it is a campaign match.
Match::GameKeeper* CampaignKeeper(const char* report) {
    Match::GameManager* gameMgr = Match::Instance::gameMgr();
    // The mode is not tested here but in BindCampaignReports, when the hooks are set. By the time
    // a hook fires the match may be gone, which is why both pointers are tested.
    if (!gameMgr || !gameMgr->gameKeeper()) {
        Engine::Debug::LogError(std::string("[INGAME] ") + report + ": no match keeper to report from");
        return nullptr;
    }
    return gameMgr->gameKeeper();
}

// Null when the manager, its game info or the scoreboard is absent; the highlight report then
// sends zero runs.
const Match::GameScoreboard* ScoreOf(const Match::GameKeeper& keeper) {
    const Match::GameManager* gameMgr = keeper.gameMgr();
    return gameMgr && gameMgr->gameInfo() ? gameMgr->gameInfo()->gameScore() : nullptr;
}

// A player's pitching and batting slots, as every player list carries them.
void ReadSlots(PacketRead& reader, Match::xPlayerData& player) {
    player.pitcher_pos = static_cast<PlayerPosition>(reader.ReadByte());
    player.pitcher_idx = reader.ReadByte();
    player.batter_pos = static_cast<PlayerPosition>(reader.ReadByte());
    player.batter_idx = reader.ReadByte();
}

// Counts for whoever stands at P now, not for the team's pitchers together. With no team or no
// pitcher it gives 0.
int PitchCountOf(const Match::Team* team) {
    const Match::Player* pitcher = team ? team->GetDefender(PlayerPosition::P) : nullptr;
    return pitcher ? pitcher->pitchCount : 0;
}

}  // namespace

// Type and value go out as single bytes, six bytes per record with the card ID.
// OnRead_E_MATCH_PLAYER_RECORD reads the same layout.
void IngameReport::OnPack_MATCH_PLAYER_RECORD(PacketWriter& writer, const std::vector<Match::xPlayerRecord>& records) {
    writer.Serialize(Count(records.size()));
    for (std::size_t i = 0; i < Entries(records); ++i) {
        writer.Serialize(static_cast<std::int32_t>(records[i].cardTID));
        writer.Serialize(static_cast<std::uint8_t>(records[i].recordType));
        writer.Serialize(static_cast<std::uint8_t>(records[i].recordValue));
    }
}

// Streaks need two 16-bit numbers, the running one and the best one, so a record takes nine bytes
// where a plain one takes six.
void IngameReport::OnPack_MATCH_PLAYER_STREAK_RECORD(PacketWriter& writer,
                                                      const std::vector<Match::xStreakRecord>& records) {
    writer.Serialize(Count(records.size()));
    for (std::size_t i = 0; i < Entries(records); ++i) {
        writer.Serialize(static_cast<std::int32_t>(records[i].cardTID));
        writer.Serialize(static_cast<std::uint8_t>(records[i].recordType));
        writer.Serialize(static_cast<std::uint16_t>(records[i].recordValue.ongoing));
        writer.Serialize(static_cast<std::uint16_t>(records[i].recordValue.maximum));
    }
}

// False means an entry was missing halfway. The count byte is already written by then, so the
// packet cannot be sent; the callers return Failed and drop the writer.
bool IngameReport::OnPack_MATCH_SITUATION(PacketWriter& writer, const Match::GameKeeper& keeper) {
    const int count = keeper.situationCount();
    writer.Serialize(Count(static_cast<std::size_t>(count)));
    for (int i = 0; i < static_cast<int>(Count(static_cast<std::size_t>(count))); ++i) {
        const Match::GameSituation::Entry entry = keeper.GetSituation(i);
        if (!entry) {
            Engine::Debug::LogError("!!!--ERROR--!!!");
            return false;
        }
        writer.Serialize(static_cast<std::int32_t>(entry->cardTID));
        writer.Serialize(static_cast<std::uint8_t>(entry->inning));
        writer.Serialize(static_cast<std::uint8_t>(entry->inningType));
        writer.Serialize(static_cast<std::uint8_t>(entry->situation));
        // A fixed zero between the situation and the position. OnRead_E_MATCH_GAME_SITUATION skips
        // a byte at the same place.
        writer.Serialize(std::uint8_t{0});
        writer.Serialize(static_cast<std::uint8_t>(entry->position));
        writer.Serialize(static_cast<std::uint8_t>(entry->index));
        writer.Serialize(static_cast<std::uint8_t>(entry->overall));
        writer.Serialize(static_cast<std::uint8_t>(entry->extraValue));
    }
    return true;
}

void IngameReport::OnPack_USER_PLAYPATTERN(PacketWriter& writer, UserPlayPattern* pattern) {
    if (!pattern) {
        // One zero for the zone count and one for the direction count, so an absent pattern reads
        // as two empty lists and the blocks after it stay in place.
        writer.Serialize(std::uint8_t{0});
        writer.Serialize(std::uint8_t{0});
        return;
    }
    auto& zones = pattern->GetHotColdData();
    writer.Serialize(Count(zones.size()));
    for (std::size_t z = 0; z < Entries(zones); ++z) {
        // A null zone is written as zeros at full length instead of being left out, because the
        // count already includes it.
        const auto& zone = zones[z];
        writer.Serialize(static_cast<std::uint8_t>(zone && zone->isPitcher ? 1 : 0));
        writer.Serialize(static_cast<std::uint8_t>(zone && zone->isLeft ? 1 : 0));
        for (int i = 0; i < UserPlayPattern::LocationCount; ++i) {
            // Total and count alternate per location, in 16 bits each. ReadZone expects the same
            // pairs.
            writer.Serialize(static_cast<std::int16_t>(zone ? zone->total[i] : 0));
            writer.Serialize(static_cast<std::int16_t>(zone ? zone->count[i] : 0));
        }
    }
    const auto& directions = pattern->directionHitBall();
    writer.Serialize(Count(directions.size()));
    for (std::size_t d = 0; d < directions.size(); ++d) {
        // The direction's index goes in front of its values, and ReadPath uses it to pick the slot
        // to fill.
        writer.Serialize(static_cast<std::uint8_t>(d));
        for (int value : directions[d].direction) writer.Serialize(static_cast<std::int16_t>(value));
    }
}

void IngameReport::OnPack_MATCH_PLAYER_STAMINA(PacketWriter& writer, const Match::Team* team) {
    if (!team) {
        writer.Serialize(std::uint8_t{0});
        return;
    }
    // Null pitchers are filtered out before the count is written, so the count matches the entries
    // that follow.
    std::vector<const Match::Player*> pitchers;
    for (const auto& pitcher : team->pitchers())
        if (pitcher) pitchers.push_back(pitcher.get());
    writer.Serialize(Count(pitchers.size()));
    for (std::size_t i = 0; i < Entries(pitchers); ++i) {
        const float used = pitchers[i]->useStaminaTotal;
        writer.Serialize(static_cast<std::int32_t>(pitchers[i]->cardTID()));
        // The stamina used goes out twice, in whole units and in hundredths, both cut toward zero:
        // 3.25 is sent as 3 and then 325.
        writer.Serialize(static_cast<std::uint8_t>(static_cast<int>(used)));
        writer.Serialize(static_cast<std::int16_t>(static_cast<int>(used * 100.0f)));
    }
}

// The common body of the turn-end and game-end reports. It ends with WriteTail's answer, so a
// false return has to stop the caller from queueing the packet.
bool IngameReport::WriteTurnEnd(PacketWriter& writer, Match::GameKeeper& keeper) {
    writer.Serialize(static_cast<std::uint8_t>(keeper.playInning()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.playInningType()));
    writer.Serialize(static_cast<std::int16_t>(keeper.playInningScore()));
    writer.Serialize(std::uint8_t{0});
    writer.Serialize(std::uint8_t{0});
    WriteRecords(writer, keeper);
    // The count comes from the keeper for the current half, while the highlight report sends one
    // pitch count for each team.
    writer.Serialize(static_cast<std::int32_t>(keeper.pitchCount()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.batterIndex()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.outCount()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.strikeCount()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.ballCount()));
    return WriteTail(writer, keeper);
}

void IngameReport::WriteRecords(PacketWriter& writer, Match::GameKeeper& keeper) {
    // Stands in for a team without keep data. Its lists yield a zero count, so the blocks behind
    // them keep their places. It is static because the references below may point at it, and it is
    // built once.
    static const Match::TeamKeepData none(0);
    const Match::TeamKeepData& away = keeper.awayTeamData() ? *keeper.awayTeamData() : none;
    const Match::TeamKeepData& home = keeper.homeTeamData() ? *keeper.homeTeamData() : none;
    const Match::TeamKeepData* user = keeper.userTeamData();
    // Pitchers of both teams come first, then batters of both. The match result orders its records
    // by team instead, so the two layouts cannot share a loop.
    OnPack_MATCH_PLAYER_RECORD(writer, away.pitcherRecords);
    OnPack_MATCH_PLAYER_RECORD(writer, home.pitcherRecords);
    OnPack_MATCH_PLAYER_RECORD(writer, away.batterRecords);
    OnPack_MATCH_PLAYER_RECORD(writer, home.batterRecords);
    // Streaks are reported for the user's own team alone; without one the block is a single zero.
    OnPack_MATCH_PLAYER_STREAK_RECORD(writer, user ? user->streakRecords : none.streakRecords);
}

// The runners, the decision pitchers and the pattern, play-by-play and stamina blocks.
bool IngameReport::WriteTail(PacketWriter& writer, Match::GameKeeper& keeper) {
    WriteRunner(writer, keeper.runner_01Base());
    WriteRunner(writer, keeper.runner_02Base());
    WriteRunner(writer, keeper.runner_03Base());
    writer.Serialize(static_cast<std::int32_t>(keeper.winPitcherID()));
    writer.Serialize(static_cast<std::int32_t>(keeper.losePitcherID()));
    writer.Serialize(static_cast<std::int32_t>(keeper.savePitcherID()));
    OnPack_USER_PLAYPATTERN(writer, keeper.userPlayPattern().get());
    // The situations can fail, so the stamina blocks are not written after a false return.
    if (!OnPack_MATCH_SITUATION(writer, keeper)) return false;
    OnPack_MATCH_PLAYER_STAMINA(writer, TeamOf(keeper, false));
    OnPack_MATCH_PLAYER_STAMINA(writer, TeamOf(keeper, true));
    return true;
}

// The last step of the three keeper reports. Order matters: a refused send returns first and
// leaves the keeper as it was, the logs run while the data is still there, and Reset comes last.
Result IngameReport::Queue(PacketWriter& writer, Match::GameKeeper& keeper) {
    if (!writer.SendPacketEx(false)) return Result::Failed;
    keeper.LOG_GameTurnEnd();
    keeper.LOG_GameRecords();
    keeper.LOG_GameSituations();
    keeper.Reset();
    return Result::OK;
}

// The packet number is a parameter, so the same body can go out under another number; the campaign
// hook passes N_INGAME_TURNEND.
Result IngameReport::OnSend_N_INGAME_TURNEND(PROTOCOL_TYPE number, Match::GameKeeper& keeper) {
    PacketWriter writer = NetworkManager::Inst().PacketEx(number, PACKET_ENCRYPT_TYPE::pET_NONE);
    if (!WriteTurnEnd(writer, keeper)) return Result::Failed;
    return Queue(writer, keeper);
}

// A turn-end report with the two final scores added at the end, away before home. They have to go
// in before Queue, which sends the packet and resets the keeper.
Result IngameReport::OnSend_N_INGAME_GAMEEND(PROTOCOL_TYPE number, Match::GameKeeper& keeper) {
    PacketWriter writer = NetworkManager::Inst().PacketEx(number, PACKET_ENCRYPT_TYPE::pET_NONE);
    if (!WriteTurnEnd(writer, keeper)) return Result::Failed;
    writer.Serialize(static_cast<std::int16_t>(keeper.awayTeamScore()));
    writer.Serialize(static_cast<std::int16_t>(keeper.homeTeamScore()));
    return Queue(writer, keeper);
}

// The hooks are static members of GameKeeper, so they apply to whichever keeper is current.
// Outside campaign mode, or with no data manager, the method returns and leaves the hooks as they
// were.
void IngameReport::BindCampaignReports() {
    const Match::DataManager* data = Match::Instance::dataMgr();
    if (!data || data->gameMode() != Match::GameMode::Campaign) return;
    Match::GameKeeper::onSendTurnEnd = [] {
        // The keeper is looked up when the hook fires, not when it is set, so the lambda holds no
        // pointer that could outlive a match.
        Match::GameKeeper* keeper = CampaignKeeper("turn end");
        return keeper ? OnSend_N_INGAME_TURNEND(PROTOCOL_TYPE::N_INGAME_TURNEND, *keeper) : Result::Failed;
    };
    Match::GameKeeper::onSendGameEnd = [] {
        Match::GameKeeper* keeper = CampaignKeeper("game end");
        return keeper ? OnSend_N_INGAME_GAMEEND(PROTOCOL_TYPE::N_INGAME_GAMEEND, *keeper) : Result::Failed;
    };
}

}  // namespace Net

namespace Net {

// Players are appended, so the caller passes an empty vector for a clean list. The result carries
// no unique ID, which is why it is set to 0.
void IngameReport::OnRead_E_MATCH_GAME_RESULT_P_LIST(PacketRead& reader, std::vector<Match::xPlayerData>& players) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = 0;
        player.cardTID = reader.ReadInt32();
        ReadSlots(reader, player);
        players.push_back(std::move(player));
    }
}

void IngameReport::OnRead_E_MATCH_PLAYER_CHANGE_LIST(PacketRead& reader, std::vector<Match::xChangeData>& changes) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xChangeData change;
        change.seqNO = reader.ReadInt32();
        change.inning = reader.ReadByte();
        change.outCardTID = reader.ReadInt32();
        change.inCardTID = reader.ReadInt32();
        changes.push_back(change);
    }
    // Puts the changes in sequence order, as they need not arrive that way. Equal numbers keep
    // their arrival order: 3, 1, 3 becomes 1, then the first 3, then the second. The sort covers
    // the whole vector, including entries the caller already had.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Match::xChangeData& a, const Match::xChangeData& b) { return a.seqNO < b.seqNO; });
}

// As in the result's player list, only the card ID is on the wire, so cardUID is set to 0.
void IngameReport::OnRead_E_MATCH_PLAYER_RECORD(PacketRead& reader, std::vector<Match::xPlayerRecord>& records) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerRecord record;
        record.cardUID = 0;
        record.cardTID = reader.ReadInt32();
        record.recordType = reader.ReadByte();
        record.recordValue = reader.ReadByte();
        records.push_back(record);
    }
}

void IngameReport::OnRead_E_MATCH_PLAYER_STREAK_RECORD(PacketRead& reader, std::vector<Match::xStreakRecord>& records) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        const std::int32_t cardTID = reader.ReadInt32();
        const int type = reader.ReadByte();
        StreakRecord::Value value;
        value.ongoing = reader.ReadUInt16();
        value.maximum = reader.ReadUInt16();
        // Builds the record in place from the three values, which have been read in wire order
        // first. Reading inside the argument list would leave that order open.
        records.emplace_back(cardTID, type, value);
    }
}

std::shared_ptr<Match::GameSituation> IngameReport::OnRead_E_MATCH_GAME_SITUATION(PacketRead& reader) {
    const std::uint8_t count = reader.ReadByte();
    auto situation = std::make_shared<Match::GameSituation>(count);
    for (std::uint8_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<Match::GameSituationInfo>();
        // Incoming entries start with a sequence number, which OnPack_MATCH_SITUATION does not
        // write, so the two layouts differ by these four bytes.
        entry->sequence = reader.ReadInt32();
        entry->cardTID = reader.ReadInt32();
        entry->inning = reader.ReadByte();
        entry->inningType = static_cast<Match::InningType>(reader.ReadByte());
        entry->situation = static_cast<Match::GameSituationType>(reader.ReadByte());
        reader.ReadByte();
        entry->position = static_cast<PlayerPosition>(reader.ReadByte());
        entry->index = reader.ReadByte();
        entry->overall = reader.ReadByte();
        entry->extraValue = reader.ReadByte();
        situation->Happend(std::move(entry));
    }
    // Sorted once after the last entry is in, so the result does not depend on the arrival order
    // within the packet.
    situation->Sort();
    return situation;
}

// Reads the whole result into a new loader, then applies it to the match data. With a null data it
// returns the filled loader early: no rewards, no team IDs, no ApplyMatchResult, no logs and no
// disconnect.
std::shared_ptr<Match::GameLoader> IngameReport::OnRecv_E_MATCH_GAME_RESULT(PacketRead& reader, Match::DataManager* data) {
    auto loader = std::make_shared<Match::GameLoader>();
    // Seven bytes are taken in one go, and just two of them are used further down: index 4 for the
    // half and index 5 for the inning.
    const std::vector<std::uint8_t> head = reader.ReadBytes(7);
    // The number of half innings is a signed 16-bit value, unlike the byte counts of the other
    // lists. Zero or a negative number skips the loop.
    const int count = reader.ReadInt16();
    for (int i = 0; i < count; ++i) {
        const int inning = reader.ReadByte();
        const int side = reader.ReadByte();
        const int runs = reader.ReadInt16();
        // Side 0 is away and 1 is home. An entry with another value is read in full and dropped.
        if (side == 0) loader->awayTeamInfo.inningScore.emplace_back(inning, runs);
        if (side == 1) loader->homeTeamInfo.inningScore.emplace_back(inning, runs);
    }
    Match::xTeamLoadInfo& away = loader->awayTeamInfo;
    Match::xTeamLoadInfo& home = loader->homeTeamInfo;
    // emplace() creates the vector before it is filled, so the field is set even when the list is
    // empty. Both player lists come first, away then home, and both change lists after them.
    for (Match::xTeamLoadInfo* team : {&away, &home}) OnRead_E_MATCH_GAME_RESULT_P_LIST(reader, team->players.emplace());
    for (Match::xTeamLoadInfo* team : {&away, &home}) OnRead_E_MATCH_PLAYER_CHANGE_LIST(reader, team->changeDatas.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, away.pitcherRecords.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, away.batterRecords.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, home.pitcherRecords.emplace());
    OnRead_E_MATCH_PLAYER_RECORD(reader, home.batterRecords.emplace());
    loader->winPitcherID = reader.ReadInt32();
    loader->losePitcherID = reader.ReadInt32();
    loader->savePitcherID = reader.ReadInt32();
    loader->gameSituation = OnRead_E_MATCH_GAME_SITUATION(reader);
    // The reward numbers wait in locals because they lie between loader fields on the wire, while
    // the reward object is reached through data, which may be null.
    const std::int32_t rankPoint = reader.ReadInt32();
    const std::int32_t goldenBalls = reader.ReadInt32();
    loader->mvpPlayerID = reader.ReadInt32();
    const std::int32_t streakBonus = reader.ReadInt32();
    const std::int32_t streakWins = reader.ReadInt32();
    loader->playInningType = static_cast<Match::InningType>(head[4]);
    loader->playInning = head[5];
    if (!data) return loader;
    if (const auto& reward = data->gameReward()) {
        reward->Set_RankPoint(rankPoint);
        reward->Set_GoldenBalls(goldenBalls);
        reward->SetStreakWinBonusPoint(streakBonus);
        reward->SetStreakWin(streakWins);
    }
    // The packet names no teams, so their IDs and user codes come from the local setup. They are
    // filled in before ApplyMatchResult takes the loader.
    home.teamTID = data->homeTeamTID();
    away.teamTID = data->awayTeamTID();
    if (const auto homeTeam = data->teamMgr().homeTeam()) home.userID = homeTeam->userCode;
    if (const auto awayTeam = data->teamMgr().awayTeam()) away.userID = awayTeam->userCode;
    loader->ApplyMatchResult(data);
    loader->LOG_GameInfo();
    loader->LOG_TeamInfo();
    // The connection is closed last, after the result has been read, applied and logged.
    NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
    return loader;
}

}  // namespace Net

namespace Net {

// The report for innings that were skipped over. It sends the run table of both sides and one
// pitch count and batting order per team, where the turn-end report covers a single half inning.
Result IngameReport::OnSend_N_INGAME_HIGHLIGHT_SKIPPED(PROTOCOL_TYPE number, Match::GameKeeper& keeper) {
    constexpr int Innings = 12;
    PacketWriter writer = NetworkManager::Inst().PacketEx(number, PACKET_ENCRYPT_TYPE::pET_NONE);
    const Match::GameScoreboard* score = ScoreOf(keeper);
    for (const Match::InningType half : {Match::InningType::Top, Match::InningType::Bottom}) {
        // A fixed table with no count: 12 innings for Top, then 12 for Bottom, 24 values of two
        // bytes, 48 bytes in all. Without a scoreboard the zeros fill the same space.
        for (int inning = 1; inning <= Innings; ++inning)
            writer.Serialize(static_cast<std::int16_t>(score ? score->GetInningScore(inning, half) : 0));
    }
    writer.Serialize(std::uint8_t{0});
    writer.Serialize(std::uint8_t{0});
    WriteRecords(writer, keeper);
    writer.Serialize(static_cast<std::uint8_t>(keeper.playInning()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.playInningType()));
    writer.Serialize(static_cast<std::int16_t>(keeper.playInningScore()));
    const Match::Team* away = TeamOf(keeper, false);
    const Match::Team* home = TeamOf(keeper, true);
    // Pitch counts and batting orders come from the live teams, not the keeper, and a missing team
    // sends 0 for both.
    writer.Serialize(static_cast<std::int32_t>(PitchCountOf(away)));
    writer.Serialize(static_cast<std::int32_t>(PitchCountOf(home)));
    writer.Serialize(static_cast<std::uint8_t>(away ? away->curBattingOrder() : 0));
    writer.Serialize(static_cast<std::uint8_t>(home ? home->curBattingOrder() : 0));
    writer.Serialize(static_cast<std::uint8_t>(keeper.outCount()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.strikeCount()));
    writer.Serialize(static_cast<std::uint8_t>(keeper.ballCount()));
    if (!WriteTail(writer, keeper)) return Result::Failed;
    return Queue(writer, keeper);
}

// Sends directly without Queue, so the keeper is neither logged nor reset by this report. The
// recorder is checked before a packet is made.
Result IngameReport::OnSend_N_INGAME_HOLDCONDITION(PROTOCOL_TYPE number, int side) {
    const Match::GameManager* gameMgr = Match::Instance::gameMgr();
    const Match::GameRecorder* recorder = gameMgr ? gameMgr->gameRecorder() : nullptr;
    // Side 0 picks the away team and any other value the home team, while the packet carries the
    // side as it was given.
    const Match::TeamRecorder* team = recorder ? (side != 0 ? recorder->homeTeam() : recorder->awayTeam()) : nullptr;
    if (!team) {
        Engine::Debug::LogError("[INGAME] hold condition: no match recorder to report from");
        return Result::Failed;
    }
    PacketWriter writer = NetworkManager::Inst().PacketEx(number, PACKET_ENCRYPT_TYPE::pET_NONE);
    writer.Serialize(static_cast<std::uint8_t>(side));
    writer.Serialize(static_cast<std::int32_t>(team->holdCondition));
    return writer.SendPacketEx(false) ? Result::OK : Result::Failed;
}

Result IngameReport::OnSend_N_INGAME_PLAYTYPE_CHANGE(PROTOCOL_TYPE number, std::uint8_t playType) {
    PacketWriter writer = NetworkManager::Inst().PacketEx(number, PACKET_ENCRYPT_TYPE::pET_NONE);
    writer.Serialize(playType);
    return writer.SendPacketEx(false) ? Result::OK : Result::Failed;
}

// Takes the lock and raises the overlay; OnRead_A_INGAME_INNING_CHANGE undoes both. The keeper is
// tested first, so a failure there leaves no lock behind.
Result IngameReport::OnSend_R_INGAME_INNING_CHANGE(PROTOCOL_TYPE number) {
    const Match::GameManager* gameMgr = Match::Instance::gameMgr();
    const Match::GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper() : nullptr;
    if (!keeper) {
        Engine::Debug::LogError("[INGAME] inning change: no match keeper to report from");
        return Result::Failed;
    }
    // When the lock is refused the method returns before the overlay is raised or a packet is
    // made.
    if (!Packet::Lock(number)) return Result::Locked;
    WaitingUI::Active(true);
    PacketWriter writer = NetworkManager::Inst().PacketEx(number, PACKET_ENCRYPT_TYPE::pET_NONE);
    // The half goes before the inning, the reverse of the turn-end report. The answer brings them
    // back in this order.
    writer.Serialize(static_cast<std::uint8_t>(keeper->playInningType()));
    writer.Serialize(static_cast<std::uint8_t>(keeper->playInning()));
    return writer.SendPacketEx(false) ? Result::OK : Result::Failed;
}

Result IngameReport::OnRead_A_INGAME_INNING_CHANGE(PROTOCOL_TYPE number, PacketRead& reader) {
    // Lock, overlay and pause are released before the result is read, so an answer that reports an
    // error frees the game as well.
    Packet::Unlock(number);
    WaitingUI::Active(false);
    Match::GameKeeper::UnPauseInningChange();
    Result result(reader, 0);
    if (!result.isOK()) return result;
    const Match::GameManager* gameMgr = Match::Instance::gameMgr();
    const Match::GameKeeper* keeper = gameMgr ? gameMgr->gameKeeper() : nullptr;
    if (!keeper) return Result(reader, 0, 1001);
    const int inningType = reader.ReadByte();
    const int inning = reader.ReadByte();
    // The echoed half and inning are compared with the keeper's. A mismatch is logged but the
    // result stays as the server gave it, so the caller does not learn of it here.
    if (inning != keeper->playInning() || inningType != static_cast<int>(keeper->playInningType()))
        Engine::Debug::LogError("[INGAME] Protocol Type : " + std::to_string(static_cast<int>(number)) + " error!");
    return result;
}

// Reads 4 + 1 + 4 + 1 = 10 bytes and keeps none of them, so the event changes no match state.
void IngameReport::OnRecv_E_PLAYER_STATUS(PacketRead& reader) {
    reader.ReadInt32();
    reader.ReadByte();
    reader.ReadInt32();
    reader.ReadByte();
}

// The unnamed int takes no part in the reading. Rank and level follow the slots here, which the
// quick list does not have.
void IngameReport::OnRead_A_USER_JOIN_P_LIST(PacketRead& reader, int, std::vector<Match::xPlayerData>& players) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        Match::xPlayerData player;
        player.uniqueID = reader.ReadInt32();
        player.cardTID = reader.ReadInt32();
        player.useStamina = reader.ReadByte();
        reader.ReadByte();
        player.condition = static_cast<ConditionState>(reader.ReadByte());
        ReadSlots(reader, player);
        player.cardRank = reader.ReadByte();
        player.cardLv = reader.ReadByte();
        players.push_back(std::move(player));
    }
}

// Close to the join list, but with five more bytes after the card ID, which are skipped, and no
// rank or level at the end. Those two fields keep their defaults.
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

// Fills the caller's own pointer when it is empty and returns it, so several reads can add to one
// pattern.
std::shared_ptr<UserPlayPattern>& Made(std::shared_ptr<UserPlayPattern>& pattern) {
    if (!pattern) pattern = std::make_shared<UserPlayPattern>();
    return pattern;
}

// The same counters come in 32 bits in some packets and in 16 bits in others; wide picks the
// width, and a wrong choice would shift the rest of the packet.
int ReadValue(PacketRead& reader, bool wide) { return wide ? reader.ReadInt32() : reader.ReadInt16(); }

// The values are gathered in local arrays and handed over in one call once the whole zone is read.
// A zone is two flag bytes plus a total and a count per location.
void ReadZone(PacketRead& reader, UserPlayPattern& pattern, bool wide) {
    const bool isPitcher = reader.ReadByte() == 1;
    const bool isLeft = reader.ReadByte() == 1;
    std::array<int, UserPlayPattern::LocationCount> total{};
    std::array<int, UserPlayPattern::LocationCount> count{};
    for (int i = 0; i < UserPlayPattern::LocationCount; ++i) {
        total[i] = ReadValue(reader, wide);
        count[i] = ReadValue(reader, wide);
    }
    pattern.SetHotColdCount(isPitcher, isLeft, total, count);
}

void ReadPath(PacketRead& reader, UserPlayPattern& pattern, bool wide) {
    const int index = reader.ReadByte();
    std::array<int, UserPlayPattern::DirectionCount> counts{};
    for (int& value : counts) value = ReadValue(reader, wide);
    auto& directions = pattern.directionHitBall();
    // The index is an unsigned byte, so the upper bound is the one to test: with 4 directions, 3
    // is the last valid index and 4 throws. The counts have been read by then, but the pattern's
    // directions are not changed.
    if (index >= static_cast<int>(directions.size()))
        throw Engine::IndexOutOfRangeException("play pattern direction " + std::to_string(index) + " of " +
                                               std::to_string(directions.size()));
    directions[static_cast<std::size_t>(index)].direction = counts;
}

}  // namespace

// The pattern is made even when both counts are 0, so the caller gets an object back. An exception
// from ReadPath leaves it with the zones and paths read so far.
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

// Reads a single zone with no count in front and adds it to the caller's pattern, in the 32-bit
// form. The path reader below does the same for one direction.
void IngameReport::OnRead_USER_PLAYPATTERN_ZONE(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadZone(reader, *Made(pattern), true);
}

void IngameReport::OnRead_USER_PLAYPATTERN_PATH(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadPath(reader, *Made(pattern), true);
}

// The 16-bit form, which matches what OnPack_USER_PLAYPATTERN writes.
void IngameReport::OnRead_A_MATCH_PLAYPATTERN(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern) {
    ReadPattern(reader, pattern, false);
}

std::shared_ptr<Match::xTeamLoadData> IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(PacketRead& reader) {
    auto team = std::make_shared<Match::xTeamLoadData>();
    team->userID = reader.ReadInt32();
    team->teamName = reader.ReadString();
    team->teamGroupTID = reader.ReadInt32();
    team->teamUniformTID = reader.ReadInt32();
    // Four 32-bit values, 16 bytes, are skipped between the uniform and the country code.
    for (int i = 0; i < 4; ++i) reader.ReadInt32();
    team->countryCode = reader.ReadByte();
    team->starter = reader.ReadByte();
    team->userStatus = reader.ReadByte();
    team->rank = reader.ReadInt32();
    team->rankPoint = reader.ReadInt32();
    team->userTierGrade = reader.ReadByte();
    team->userTierLv = reader.ReadByte();
    // The packet names one uniform; the away and home versions come from the table. An ID the
    // table does not know leaves both at their defaults.
    if (const UniformListData* uniform = UniformListTBL::GetData(team->teamUniformTID)) {
        team->awayUniformTID = uniform->awayTID;
        team->homeUniformTID = uniform->homeTID;
    }
    return team;
}

// Like the join list, with a stamina value and a row of stat bytes added, and the batting slot
// corrected for matches without a designated hitter.
void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(PacketRead& reader, bool useDH, int starterPitcherIdx,
                                                                std::vector<Match::xPlayerData>& players) {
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
        // Has to come after ReadSlots, which would overwrite it. Without a DH the starting pitcher
        // bats, so with starterPitcherIdx 2 the player whose pitcher_idx is 2 gets position P and
        // batting index 8, the ninth place counted from 0. With a DH the slots stay as sent.
        if (!useDH && player.pitcher_idx == starterPitcherIdx) {
            player.batter_pos = PlayerPosition::P;
            player.batter_idx = PitcherBatsNinth;
        }
        player.cardRank = reader.ReadByte();
        player.cardLv = reader.ReadByte();
        // The number of stat bytes is not on the wire, so StatCount has to agree with what the
        // server sends, or the next player starts at the wrong byte.
        for (int stat = 0; stat < Match::xPlayerStat::StatCount; ++stat) player.Set_AddStat(0, stat, reader.ReadByte());
        players.push_back(std::move(player));
    }
}

// Skips five bytes per entry to bring the reader to the next block.
void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(PacketRead& reader) {
    const std::uint8_t count = reader.ReadByte();
    for (std::uint8_t i = 0; i < count; ++i) {
        reader.ReadInt32();
        reader.ReadByte();
    }
}

// An entry is 1 + 4 + 4 + 2 + 2 + 1 + 8 = 22 bytes, read and not kept.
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

// Parses into a pattern that ends with this call. The length depends on the counts inside, so
// reading it through is how the reader gets past it, and a direction index out of range still
// throws.
void IngameReport::OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(PacketRead& reader) {
    std::shared_ptr<UserPlayPattern> dropped;
    ReadPattern(reader, dropped, false);
}

}  // namespace Net
