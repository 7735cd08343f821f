#pragma once

#include "base/play/MatchDataTypes.h"
#include "club/roster/GameMode.h"
#include "tables/PastTimer.h"

#include <optional>
#include <string>
#include <vector>

namespace Match {

// The live snapshot of a game that a server plays, filled by the match server's full updates
// and turn refreshes; the season play screen draws its scoreboard from it. Only the mode is
// known when it is made. The season manager owns it (shared with the screen). Every server
// value used as an index here (half, base number, team place) is checked: a bad one is logged
// and skipped.
class MatchInfo {
public:
    struct Info {
        // time is in milliseconds; the timer restarts as if it had run the play time already.
        void Update(int i, InningType t, int o, int b, int s, int speed, int time, double date);
        // The timer keeps running.
        void Refresh(int i, InningType t, int o, int b, int s, int time);

        int inningNo = 0;
        InningType inningType = InningType::Top;
        int outCount = 0;
        int ballCount = 0;
        int strikeCount = 0;
        int playSpeed = 0;
        int playTime = 0;
        double startTime = 0.0;
        PastTimer tTimer;

    private:
        bool Apply(int i, InningType t, int o, int b, int s, int time);
    };

    struct Player {
        void UpdateLineUp(int position, int index) {
            current_pos = position;
            current_idx = index;
        }

        int playerID = 0;
        int teamID = 0;
        int exp = 0;
        int enchant = 0;
        int count = 0;
        int pos = 0;
        int idx = 0;
        int current_pos = 0;
        int current_idx = 0;
    };

    struct Team {
        void UpdateTeam(int id, int emblem, int uniform, int batter, int pitch);
        void Refresh(int batter, int pitch) {
            batterIndex = batter;
            pitchCount = pitch;
        }
        void UpdateBuff(int buffID);
        void UpdatePlayer(const Player& p);
        Player* FindPlayer(int pid);
        const Player* FindPlayer(int pid) const;

        int teamID = 0;
        int emblemID = 0;
        int uniformID = 0;
        int batterIndex = 0;
        int pitchCount = 0;
        std::optional<std::vector<int>> lstBuff;
        std::optional<std::vector<Player>> lstPlayer;
    };

    struct Score {
        InningType inningType = InningType::Top;
        int inningNum = 0;
        int inningScore = 0;
        bool operator==(const Score&) const = default;
    };

    struct Runner {
        int baseNo = 0;
        int runnerPlayerID = 0;  // 0 or less: the base is empty
        int pitcherID = 0;
        bool operator==(const Runner&) const = default;
    };

    explicit MatchInfo(GameMode gameMode) : gameMode_(gameMode) {}

    GameMode gameMode() const { return gameMode_; }
    bool isValid() const { return lstTeam.has_value(); }

    // The start of a full update: a new game state, and the team list emptied so the teams
    // that follow replace the previous picture instead of piling up behind it.
    void UpdateInfo(int i, InningType t, int o, int b, int s, int speed, int time, double date);
    void RefreshInfo(int i, InningType t, int o, int b, int s, int time) { info.Refresh(i, t, o, b, s, time); }

    void UpdateTeam(const Team& t);
    // A half other than Top or Bottom is logged and skipped.
    void UpdateScore(int inningNo, InningType inningType, int score);
    const Score* FindScore(int inningNo, InningType inningType) const;
    int FindScore(InningType inningType) const;
    // Bases 1 to 3 only; anything else is logged and skipped.
    void UpdateRunner(int baseNo, int pitcherID, int playerID);
    const Runner* FindRunner(int baseNo) const;
    bool HasRunner(int baseNo) const;
    Team* FindTeam(int teamID);
    const Team* FindTeam(int teamID) const;
    // The away team for Top, the home team for Bottom; none for anything else or a missing team.
    Team* FindTeam(InningType inningType);
    const Team* FindTeam(InningType inningType) const;
    const Team* FindAtkTeam() const;
    const Team* FindDefTeam() const;

    // The season play screen's lines: the count "balls-strikes  outs OUT", and the pitch count
    // of the defending team's pitcher.
    std::string CountText() const;
    std::string PitchText() const;

    Info info;
    std::optional<std::vector<Team>> lstTeam;
    std::optional<std::vector<Score>> lstScore;
    std::optional<std::vector<Runner>> lstRunner;

private:
    GameMode gameMode_;
};

}  // namespace Match
