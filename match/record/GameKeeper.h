#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchDataTypes.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/StreakRecord.h"
#include "club/roster/GameMode.h"
#include "match/data/GameSituation.h"
#include "match/data/xPlayerRecord.h"
#include "match/hub/ChangeData.h"
#include "match/record/TeamKeepData.h"
#include "tables/server/Result.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UserPlayPattern;

namespace Net {
class PacketRead;
}

namespace Match {

class GameManager;
class Team;

// Gathers what changed in a match between two reports to the server (every record value the
// recorders sent, per team) and shows the live state a turn report carries. It is also the one
// place the match flow sends its in-game notices through: each calls its static hook, and takes
// a fixed default when none is bound. Owned by the game manager; the hooks outlive a match
// until Clear.
class GameKeeper {
public:
    using SendHook = std::function<Net::Result()>;
    using PlayerChangeHook = std::function<Net::Result(FieldType, const std::vector<ChangeData>&)>;
    using PlayTypeHook = std::function<Net::Result(PlayType)>;
    using RecvHook = std::function<Net::Result(Net::PacketRead&)>;

    explicit GameKeeper(GameManager* gMgr);

    // Nothing for a user id that is neither team's.
    void AddRecord(int userID, int cardUID, int cardTID, BatterRecord::Type type, int value);
    void AddRecord(int userID, int cardUID, int cardTID, PitcherRecord::Type type, int value);
    void AddRecord(int userID, int cardTID, StreakRecord::Type type, StreakRecord::Value value);
    void AddPitcherStamina(int userID, int cardTID, int value);
    // After a report: both teams emptied and the log counted as reported.
    void Reset();
    void ResetSimul();
    // Forgets the match and unbinds the send hooks; the receive hooks stay.
    void Clear();

    int situationCount() const;
    GameSituation::Entry GetSituation(int index) const;

    int playInning() const;
    InningType playInningType() const;
    int playInningScore() const;
    int awayTeamScore() const;
    int homeTeamScore() const;
    int outCount() const;
    int ballCount() const;
    int strikeCount() const;
    float pitcherStamina() const;
    int pitchCount() const;
    int batterIndex() const;
    xRunnerData runner_01Base() const { return GetRunnerData(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_1B); }
    xRunnerData runner_02Base() const { return GetRunnerData(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_2B); }
    xRunnerData runner_03Base() const { return GetRunnerData(Vesk::Mechanism::E_PLAYER_POSITION::ePP_RUNNER_3B); }
    xRunnerData GetRunnerData(Vesk::Mechanism::E_PLAYER_POSITION pos) const;
    int winPitcherID() const;
    int losePitcherID() const;
    int savePitcherID() const;
    std::shared_ptr<UserPlayPattern> userPlayPattern() const;
    TeamKeepData* userTeamData();

    TeamKeepData* awayTeamData() { return awayTeamData_ ? &*awayTeamData_ : nullptr; }
    TeamKeepData* homeTeamData() { return homeTeamData_ ? &*homeTeamData_ : nullptr; }
    int situationIndex() const { return situationIndex_; }
    GameManager* gameMgr() const { return gameMgr_; }

    void LOG_GameTurnEnd() const {}
    void LOG_GameInningChange() const {}
    void LOG_GameRecords() const {}
    void LOG_TeamRecords(FieldType, const TeamKeepData&) const {}
    void LOG_GameSituations() const {}

    static Net::Result OnSend_INGAME_TURNEND();
    static Net::Result OnSend_INGAME_GAMEEND();
    static Net::Result OnSend_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& changes);
    // Pauses the inning change only when the notice went out.
    static Net::Result OnSend_INGAME_INNING_CHANGE();
    static Net::Result OnSend_INGAME_PLAYTYPE(PlayType type);
    static Net::Result OnRecv_INGAME_INNING_CHANGE(Net::PacketRead& reader);
    static Net::Result OnRecv_INGAME_PLAYER_CHANGE(Net::PacketRead& reader);
    static bool IsPauseInningChange() { return isPauseInningChange; }
    static void UnPauseInningChange() { isPauseInningChange = false; }

    static SendHook onSendTurnEnd;
    static SendHook onSendGameEnd;
    static PlayerChangeHook onSendPlayerChange;
    static SendHook onSendInningChange;
    static PlayTypeHook onSendPlayType;
    static bool isPauseInningChange;
    static RecvHook onRecvInningChange;
    static RecvHook onRecvPlayerChange;

private:
    TeamKeepData* GetTeam(int userID);
    const GameSituation* gameLog() const;
    const Team* defenseTeam() const;
    const Team* attackTeam() const;

    GameManager* gameMgr_ = nullptr;
    std::optional<TeamKeepData> awayTeamData_;
    std::optional<TeamKeepData> homeTeamData_;
    int situationIndex_ = 0;
};

}  // namespace Match
