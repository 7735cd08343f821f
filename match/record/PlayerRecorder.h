#pragma once

#include "club/records/BatterRecord.h"
#include "club/records/IRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/StreakRecord.h"
#include "club/records/TotalRecord.h"

#include <initializer_list>
#include <memory>

namespace Match {

class Player;
class TeamRecorder;

// One match player's statistics for this game: batting, pitching and (on the user's side)
// streak lines, his season record as loaded, and the game-plus-season view for the screens.
// Owned by its side's TeamRecorder (shared with the game recorder's decision pitchers and the
// batters who faced him); the owner outlives it, so the back-link is plain. Every added value
// is sent at once through GameRecorder::OnSendRecord.
class PlayerRecorder : public std::enable_shared_from_this<PlayerRecorder> {
public:
    struct SeasonRecord {
        int uID = 0;
        std::shared_ptr<IRecord> batter;
        std::shared_ptr<IRecord> pitcher;
    };

    bool Initialize(TeamRecorder* rec, const Player& player, bool isUser);
    void Destroy();

    void ClearBatterRecord();
    void ClearPitcherRecord() { pitcherRecord.reset(); }
    void ClearStreakRecord() { streakRecord.reset(); }
    void ClearSeasonRecord();
    void ClearTotalRecord() { totalRecord.reset(); }
    // The season record is kept.
    void Reset();
    void ResetBatterRecord();
    void ResetPitcherRecord();
    void ResetStreakRecord();
    void ResetTotalRecord();

    int GetRecord(BatterRecord::Type type) const;
    int GetRecord(PitcherRecord::Type type) const;
    // (0, 0) without a streak record.
    StreakRecord::Value GetRecord(StreakRecord::Type type) const;
    void AddRecord(BatterRecord::Type type, int value);
    void AddRecord(PitcherRecord::Type type, int value);
    void SetRecord(PitcherRecord::Type type, int value, bool isSend);
    void SetRecord(BatterRecord::Type type, int value);
    void SetRecord(StreakRecord::Type type, StreakRecord::Value value, bool isSend);

    void OnEnterPlayer(int lineup, int order);
    // The substitute takes this player's slot and, as a pinch runner, the pitcher charged
    // with him and whether he reached on an error.
    void OnChangePlayer(PlayerRecorder& inPlayer) const;
    void OnEnterAtBat(const std::shared_ptr<PlayerRecorder>& opPitcher);
    void OnStartPitcher(int order, int enterInning);
    void OnChangePitcher(PlayerRecorder& inPlayer, int enterInning) const;
    int pitcherOrder() const { return pitcherRecord ? pitcherRecord->order() : 0; }

    // Plate-appearance outcomes, on the batter's recorder; the pitcher faced is charged too.
    void OnSingleHit() { OnHit(BatterRecord::Type::Hit1); }
    void OnDoubleHit() { OnHit(BatterRecord::Type::Hit2); }
    void OnTripleHit() { OnHit(BatterRecord::Type::Hit3); }
    void OnHomeRun();
    void OnBaseOnBalls();
    void OnHitByPitchedBall();
    void OnSacrificeHit();
    void OnBaseByError();
    void OnStrikeOut();
    void OnHitOut();
    void OnAtBat();
    // On the pitcher.
    void OnRunnerOut() { AddRecord(PitcherRecord::Type::Outs, 1); }
    void OnStolenBase(bool isSucceeded);
    void OnRunsSocred();
    void OnRunsBattedIn(int point) { AddRecord(BatterRecord::Type::RBI, point); }
    // One error for the side per call, however many the fielder made on the play.
    void OnError(int count);
    void OnPError(int count);

    // Starter milestones; nothing unless this is the side's first pitcher.
    void OnStarterPoint();
    bool IsQualityStart() const;
    bool IsShutoutGame() const;
    bool IsNoHitNoRun() const;
    bool IsPerfectGame() const;
    // Closes the game streaks; nothing without a streak record.
    void OnGameEnd();
    void OnStreakRecord(StreakRecord::Type type, bool isRenew);
    void OnStreakHit(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Hit, isRenew); }
    void OnStreakHomeRun(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Homerun, isRenew); }
    void OnStreakPHit(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Out, isRenew); }
    void OnStreakStrikeOut(bool isRenew) { OnStreakRecord(StreakRecord::Type::Bat_Strikeout, isRenew); }

    // Batter, Pitcher or Real records; other kinds are ignored.
    void SetSeasonRecord(const std::shared_ptr<IRecord>& record);
    void RefreshTotalReocrd();
    int GetTotalRecord(BatterRecord::Type type) const { return totalRecord ? totalRecord->GetRecord(type) : 0; }
    int GetTotalRecord(PitcherRecord::Type type) const { return totalRecord ? totalRecord->GetRecord(type) : 0; }

    bool isBatterPlay() const { return batterRecord && batterRecord->isGamePlay(); }
    bool isPitcherPlay() const { return pitcherRecord && pitcherRecord->isGamePlay(); }
    bool isGamePlay() const { return isBatterPlay() || isPitcherPlay(); }
    std::shared_ptr<PlayerRecorder> opponentPitcher() const { return opponentPitcher_.lock(); }
    const std::shared_ptr<IRecord>& sBatterRecord() const { return seasonRecord.batter; }
    const std::shared_ptr<IRecord>& sPitcherRecord() const { return seasonRecord.pitcher; }

    int cardUID = 0;
    int cardTID = 0;
    TeamRecorder* teamRecorder = nullptr;
    bool isChangable = true;
    std::shared_ptr<BatterRecord> batterRecord;
    bool isBaseOfError = false;
    std::shared_ptr<PitcherRecord> pitcherRecord;
    std::shared_ptr<StreakRecord> streakRecord;  // the user's side only
    SeasonRecord seasonRecord;
    std::shared_ptr<TotalRecord> totalRecord;

private:
    void OnHit(BatterRecord::Type kind);
    void BatterStreaks(bool hit, bool homeRun);
    // The pitcher faced: OpponentBat and the given statistics, then his two streaks.
    void ChargePitcher(std::initializer_list<PitcherRecord::Type> stats, bool outRenew, bool strikeOutRenew);
    int userID() const;
    int teamTID() const;

    // Weak: two batting pitchers may face each other.
    std::weak_ptr<PlayerRecorder> opponentPitcher_;
};

}  // namespace Match
