#pragma once

#include "match/data/xPlayerRecord.h"
#include "match/data/xTeamLoadInfo.h"
#include "net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"

#include <memory>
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

// The reports a match followed by the game server sends: the end of a turn and of the game,
// built from the match's turn keeper, and the blocks they share. A count is one byte carrying the
// low 8 bits of the list's size, followed by that many entries.
class IngameReport {
public:
    static void OnPack_MATCH_PLAYER_RECORD(PacketWriter& writer, const std::vector<Match::xPlayerRecord>& records);
    static void OnPack_MATCH_PLAYER_STREAK_RECORD(PacketWriter& writer, const std::vector<Match::xStreakRecord>& records);
    // False, logged, when the keeper lacks an entry below its count: the body must not go out.
    static bool OnPack_MATCH_SITUATION(PacketWriter& writer, const Match::GameKeeper& keeper);
    static void OnPack_USER_PLAYPATTERN(PacketWriter& writer, UserPlayPattern* pattern);
    static void OnPack_MATCH_PLAYER_STAMINA(PacketWriter& writer, const Match::Team* team);

    // Queued for the game server without lock or overlay; the keeper is reset only once the body
    // is queued. Failed leaves the keeper as it was.
    static Result OnSend_N_INGAME_TURNEND(PROTOCOL_TYPE number, Match::GameKeeper& keeper);
    // The turn-end body, then the away and home runs (int16 each).
    static Result OnSend_N_INGAME_GAMEEND(PROTOCOL_TYPE number, Match::GameKeeper& keeper);
    // The quit notice carries nothing in this build: nothing is sent.
    static Result OnSend_N_ACCOUNT_INGAME_QUIT() { return Result::Failed; }

    // While a campaign match runs its turn and game ends reach the server; the keeper's Clear
    // unbinds them at the match's end. Nothing is bound for any other mode.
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
    static bool WriteTurnEnd(PacketWriter& writer, Match::GameKeeper& keeper);
    static Result Queue(PacketWriter& writer, Match::GameKeeper& keeper);
};

}  // namespace Net
