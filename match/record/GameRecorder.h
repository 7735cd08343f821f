#pragma once

#include "base/play/MatchDataTypes.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/StreakRecord.h"
#include "match/data/GameSituation.h"
#include "match/hub/RecordLinks.h"
#include "match/record/TeamRecorder.h"

#include <memory>
#include <vector>

namespace Match {

class GameManager;
class Player;
class Team;

// The statistics hub of one match. The match flow reports every plate appearance, run, steal,
// error and substitution through the static events, which reach the current match's recorder
// (GameManager::gameRecorder of the manager it was made with) and do nothing without one. It
// routes them to the players' recorders, keeps the current pitcher's stint, appends the
// play-by-play and decides win, loss, save and holds. Owned by the game manager.
class GameRecorder {
public:
    struct ChangeRecord {
        int inCardTID = 0;
        int outCardTID = 0;
        bool isBatter = false;
        int enterInning = 0;
        bool operator==(const ChangeRecord&) const = default;
    };
    struct PitcherEntry {
        int cardTID = 0;
        int enterInning = 0;
        bool operator==(const PitcherEntry&) const = default;
    };

    // Becomes the current match's recorder when given its manager.
    explicit GameRecorder(GameManager* gameMgr = nullptr);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Makes this manager the current match.
    void Attach(GameManager* gameMgr);
    void SetLinks(RecordLinks links) { links_ = std::move(links); }
    const RecordLinks& links() const { return links_; }

    // False without a manager or its teams.
    bool Initialize();
    void Reset();
    void Destroy();
    void GameStart();
    void GameEnd();
    // After every play, when the turn-end state is left.
    void ChangeScore();
    void ChangePitcher(PlayerRecorder& pitcher);
    void CheckCancelHold(TeamRecorder& team);
    // Restores the decision pitchers of a saved or server-played game.
    void ApplyPitchers(int winPID, int losePID, int savePID, int homeHC, int awayHC);
    std::shared_ptr<PlayerRecorder> GetPitcherRecorder(int cardTID, const Team* team) const;
    // The recorder a team recorder gave this match player, or none.
    std::shared_ptr<PlayerRecorder> RecorderOf(const Player* player) const;

    // A substitution on this match: the change log, the current pitcher entry and the
    // recorders. The static form reaches the current match.
    void OnChangePlayer(const Player& inPlayer, const Player& outPlayer, bool isBatter, int enterInning);

    static GameManager* gameMgr() { return gameMgr_; }
    // The current match's recorder; none without a match or a recorder.
    static GameRecorder* Current();
    static std::shared_ptr<PitcherRecord> InningPitcherRecord();

    static void OnGameStart();
    static void OnGameEnd();
    static void OnEnterAtBat(const Player* batter, const Player* pitcher);
    static void OnStartPlayer(const Player* player, int lineup, int order, bool isBatter);
    static void OnChangePlayer(const Player* inPlayer, const Player* outPlayer, bool isBatter, int enterInning);
    static void OnSingleHit(const Player* batter);
    static void OnDoubleHit(const Player* batter);
    static void OnTripleHit(const Player* batter);
    static void OnHomeRun(const Player* batter);
    static void OnBaseOnBalls(const Player* batter);
    static void OnHitByPitchedBall(const Player* batter);
    static void OnSacrificeHit(const Player* batter);
    static void OnBaseByError(const Player* batter);
    static void OnStrikeOut(const Player* batter);
    static void OnHitOut(const Player* batter);
    static void OnAtBat(const Player* batter);
    static void OnRunnerOut(const Player* pitcher);
    static void OnStolenBase(const Player* runner, bool isSucceeded);
    static void OnRunsSocred(const Player* runner);
    static void OnRunsBattedIn(const Player* batter, int runs);
    static void OnError(const Player* defender, int count);
    static void OnSituation(GameSituationType type, const Player* player, int extraValue);
    static void OnSendRecord(int userID, int cardUID, int cardTID, BatterRecord::Type type, int value);
    static void OnSendRecord(int userID, int cardUID, int cardTID, PitcherRecord::Type type, int value);
    static void OnSendRecord(int userID, int cardTID, StreakRecord::Type type, StreakRecord::Value value);

    TeamRecorder* awayTeam() const { return awayTeam_.get(); }
    TeamRecorder* homeTeam() const { return homeTeam_.get(); }
    FieldType leadTeam() const { return leadTeam_; }
    const std::shared_ptr<PlayerRecorder>& winPitcher() const { return winPitcher_; }
    const std::shared_ptr<PlayerRecorder>& losePitcher() const { return losePitcher_; }
    const std::shared_ptr<PlayerRecorder>& savePitcher() const { return savePitcher_; }
    int winPitcherUID() const { return winPitcher_ ? winPitcher_->cardTID : 0; }
    int losePitcherUID() const { return losePitcher_ ? losePitcher_->cardTID : 0; }
    int savePitcherUID() const { return savePitcher_ ? savePitcher_->cardTID : 0; }

    int awayTeamScore() const;
    int homeTeamScore() const;
    int inning() const;
    InningType inningType() const;
    int outCount() const;
    // Runners the mechanism marks as having scored in the current play.
    static int runnerCount();

    // Every substitution reported, and each side's current pitcher with his entering inning.
    const std::vector<ChangeRecord>& changes() const { return changes_; }
    PitcherEntry curPitcher(bool isHome) const { return isHome ? homePitcher_ : awayPitcher_; }

private:
    template <class Fn>
    static void ForBatter(const Player* player, Fn fn);
    void ClearPitchers();
    FieldType LeadSide() const;
    int Margin() const;
    TeamRecorder* Side(FieldType side) const;
    TeamRecorder* OtherSide(FieldType side) const;
    bool IsLateBottom() const { return inning() >= 9 && inningType() == InningType::Bottom; }
    void ChooseWinCandidate(TeamRecorder& lead, int margin);
    void ChooseLossCandidate(TeamRecorder& trail, int margin);
    void KeepSaveCandidate(TeamRecorder& lead, int margin);
    bool QualifiesLongSave(const std::shared_ptr<PlayerRecorder>& pitcher) const;
    void AppendSituation(std::shared_ptr<GameSituationInfo> info) const;

    static GameManager* gameMgr_;
    static std::shared_ptr<PitcherRecord> curInningPitcher_;

    GameManager* owner_ = nullptr;
    RecordLinks links_;
    std::unique_ptr<TeamRecorder> awayTeam_;
    std::unique_ptr<TeamRecorder> homeTeam_;
    FieldType leadTeam_ = FieldType::Max;
    std::shared_ptr<PlayerRecorder> winPitcher_;
    std::shared_ptr<PlayerRecorder> losePitcher_;
    std::shared_ptr<PlayerRecorder> savePitcher_;
    std::vector<ChangeRecord> changes_;
    PitcherEntry awayPitcher_;
    PitcherEntry homePitcher_;
};

}  // namespace Match
