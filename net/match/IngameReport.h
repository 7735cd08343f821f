#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/IngameBodies.h"
#include "base/play/MatchDataTypes.h"
#include "match/data/xPlayerRecord.h"
#include "match/data/xTeamLoadData.h"
#include "match/data/xTeamLoadInfo.h"
#include "match/hub/ChangeData.h"
#include "tables/server/Result.h"

#include <memory>
#include <optional>
#include <vector>

class UserPlayPattern;

namespace Match {
class DataManager;
class GameKeeper;
class GameLoader;
class GameSituation;
class Team;
}  // namespace Match

namespace Net {

// The reports a match followed by the game server sends, built from the match's turn keeper as
// their bodies, and the blocks they share. A campaign match's turn and game ends name the stage
// being played.
class IngameReport {
public:
    // The blocks of the reports alone (those shared with the match server's notices are
    // net/MatchReportBlocks'). A list over 255 entries cannot travel: the report carrying it is
    // refused and the keeper keeps its records.
    static std::vector<Body::StreakRecordEntry> StreakRecords(const std::vector<Match::xStreakRecord>& records);
    static std::vector<Body::PitcherStaminaEntry> StaminaOf(const Match::Team* team);
    // The same blocks written in place, as the versus notices carry them.
    static void OnPack_MATCH_PLAYER_RECORD(PacketWriter& writer, const std::vector<Match::xPlayerRecord>& records);
    static void OnPack_MATCH_PLAYER_STREAK_RECORD(PacketWriter& writer, const std::vector<Match::xStreakRecord>& records);
    static bool OnPack_MATCH_SITUATION(PacketWriter& writer, const Match::GameKeeper& keeper);
    static void OnPack_USER_PLAYPATTERN(PacketWriter& writer, UserPlayPattern* pattern);
    static void OnPack_MATCH_PLAYER_STAMINA(PacketWriter& writer, const Match::Team* team);

    // The reports' state, from the keeper; nullopt when the play-by-play lacks an entry.
    static std::optional<Body::TurnReport> TurnReportOf(Match::GameKeeper& keeper);
    static std::optional<Body::N_INGAME_HIGHLIGHT_SKIPPED> HighlightSkippedOf(Match::GameKeeper& keeper);

    // Queued for the game server without lock or overlay; the keeper is reset only once the body
    // is queued. Failed leaves the keeper as it was.
    static Result OnSend_N_INGAME_TURNEND(Match::GameKeeper& keeper, std::int32_t stageID);
    // The turn end, then the away and home runs.
    static Result OnSend_N_INGAME_GAMEEND(Match::GameKeeper& keeper, std::int32_t stageID);
    // The quit notice carries nothing in this build: nothing is sent.
    static Result OnSend_N_ACCOUNT_INGAME_QUIT() { return Result::Failed; }
    // Both halves' runs of twelve innings, the records, the count, the runners and the blocks;
    // sent and reset like the turn end.
    static Result OnSend_N_INGAME_HIGHLIGHT_SKIPPED(Match::GameKeeper& keeper);
    // The side (0 away, else home) and that side's hold condition in the current match.
    static Result OnSend_N_INGAME_HOLDCONDITION(int side);
    static Result OnSend_N_INGAME_PLAYTYPE_CHANGE(std::uint8_t playType);
    // Locked while the same request waits; shows the waiting overlay.
    static Result OnSend_R_INGAME_INNING_CHANGE();
    // Releases the request's lock, the overlay and the keeper's inning-change pause whatever the
    // result; an answer naming another half than the keeper's is logged, not refused.
    static Result OnRead_A_INGAME_INNING_CHANGE(PacketRead& reader);
    // A side's substitutions as the match makes them; no lock, no overlay.
    static Result OnSend_N_INGAME_PLAYER_CHANGE(Match::FieldType side, const std::vector<Match::ChangeData>& changes);

    // The versus queue answers carry nothing this client reads.
    static Result OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(PacketRead&) { return Result::Failed; }
    static Result OnRecv_R_VERSUS_ACTION_Q_JOIN(PacketRead&) { return Result::Failed; }
    // The game server's player status: read to its end and dropped.
    static void OnRecv_E_PLAYER_STATUS(PacketRead& reader);

    // The player lists of a join answer (the stat key is not read) and of a quick match.
    static void OnRead_A_USER_JOIN_P_LIST(PacketRead& reader, int statKey, std::vector<Match::xPlayerData>& players);
    static void OnRead_A_MATCH_PLAYER_LIST_QUICK(PacketRead& reader, std::vector<Match::xPlayerData>& players);

    // The play-pattern readers, 32-bit (the first three) and 16-bit (the answer); each makes the
    // pattern when it is null. A direction index beyond the pattern's two sides fails the read.
    static void OnRead_USER_PLAYPATTERN(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern);
    static void OnRead_USER_PLAYPATTERN_ZONE(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern);
    static void OnRead_USER_PLAYPATTERN_PATH(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern);
    static void OnRead_A_MATCH_PLAYPATTERN(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern);

    // A network match's entry data: a team, its players (without the designated hitter the
    // starting pitcher bats ninth as P), and the skills, history and pattern that are read past.
    static std::shared_ptr<Match::xTeamLoadData> OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_LOAD_DATA(PacketRead& reader);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(PacketRead& reader, bool useDH, int starterPitcherIdx,
                                                             std::vector<Match::xPlayerData>& players);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_TEAM_SKILL(PacketRead& reader);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_MATCH_HISTORY(PacketRead& reader);
    static void OnRead_E_NETWORKMATCH_MATCH_ENTER_PATTERN(PacketRead& reader);

    // While a campaign match runs, the reports the match raises reach the server: the turn and
    // game ends naming the stage chosen, the play type and the substitutions; the keeper's Clear
    // unbinds them at the match's end. Nothing is bound for any other mode. The inning change is
    // not asked: the match would wait for its answer, and the client plays the match (the turn
    // ends carry the halves). A game end that could not reach the server is left with the campaign
    // (CampaignManager::unreportedStage) for the stage page to tell.
    static void BindCampaignReports();

    // The game result of a server-played match, read into a new loader for the data manager and
    // applied to it; the match server is closed after. Null data: only read.
    static std::shared_ptr<Match::GameLoader> OnRecv_E_MATCH_GAME_RESULT(PacketRead& reader, Match::DataManager* data);
    static void OnRead_E_MATCH_GAME_RESULT_P_LIST(PacketRead& reader, std::vector<Match::xPlayerData>& players);
    // Sorted by sequence.
    static void OnRead_E_MATCH_PLAYER_CHANGE_LIST(PacketRead& reader, std::vector<Match::xChangeData>& changes);
    static void OnRead_E_MATCH_PLAYER_RECORD(PacketRead& reader, std::vector<Match::xPlayerRecord>& records);
    static void OnRead_E_MATCH_PLAYER_STREAK_RECORD(PacketRead& reader, std::vector<Match::xStreakRecord>& records);
    // An entry without a sequence is numbered after the highest one seen; the whole sorted.
    static std::shared_ptr<Match::GameSituation> OnRead_E_MATCH_GAME_SITUATION(PacketRead& reader);

private:
    static Body::ReportRecords RecordsOf(Match::GameKeeper& keeper);
    static std::optional<Body::ReportTail> TailOf(Match::GameKeeper& keeper);
    static void ReadPattern(PacketRead& reader, std::shared_ptr<UserPlayPattern>& pattern, bool wide);
    // Sends a report and, once it is queued, resets the keeper.
    template <class B>
    static Result Queue(const B& body, Match::GameKeeper& keeper);
};

}  // namespace Net
