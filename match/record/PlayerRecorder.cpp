/*
 * Turns the events of a game into one player's batting, pitching and streak numbers. An outcome is
 * reported on the batter's recorder, which updates his own line, the side's totals through the
 * team recorder, and then the line of the pitcher stored by OnEnterAtBat, so that call must come
 * before the outcome. The same pitcher link and the error flag stay with the batter as a runner
 * and decide who is charged when he scores. Added values go out through GameRecorder as they
 * change; at the game end the starter's milestones come first, then the per-game streaks.
 */
#include "match/record/PlayerRecorder.h"

#include "club/card/PlayerBase.h"
#include "club/records/RealRecord.h"
#include "engine/log/Debug.h"
#include "match/record/GameRecorder.h"
#include "match/record/TeamRecorder.h"
#include "match/state/Player.h"

namespace Match {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;
using S = StreakRecord::Type;

int PlayerRecorder::userID() const { return teamRecorder ? teamRecorder->userID : 0; }
int PlayerRecorder::teamTID() const { return teamRecorder ? teamRecorder->teamTID : 0; }

bool PlayerRecorder::Initialize(TeamRecorder* rec, const Player& player, bool isUser) {
    const PlayerBase* card = player.playerBase().get();
    cardUID = card ? card->uniqueID() : 0;
    cardTID = card ? card->playerTID() : 0;
    // The back-link has to be set before the records are built: teamTID() reads through it and
    // gives 0 while it is null.
    teamRecorder = rec;
    isChangable = true;
    const auto position = static_cast<std::uint8_t>(card ? static_cast<int>(card->mainPosition()) : 0);
    batterRecord = std::make_shared<BatterRecord>(cardUID, cardTID, teamTID());
    batterRecord->SetBaseInfo(position);
    pitcherRecord = std::make_shared<PitcherRecord>(cardUID, cardTID, teamTID());
    pitcherRecord->SetBaseInfo(position);
    opponentPitcher_.reset();
    isBaseOfError = false;
    // A null streak record is what switches streak keeping off for the other side; the streak
    // methods test for it and do nothing.
    streakRecord = isUser ? std::make_shared<StreakRecord>(cardUID, cardTID, teamTID()) : nullptr;
    seasonRecord = SeasonRecord{cardTID, nullptr, nullptr};
    totalRecord = std::make_shared<TotalRecord>(cardUID, cardTID, teamTID());
    return true;
}

// Other holders may keep this object alive after its side is gone, so the plain back-link is cut
// here along with the records.
void PlayerRecorder::Destroy() {
    cardUID = cardTID = 0;
    teamRecorder = nullptr;
    batterRecord.reset();
    pitcherRecord.reset();
    streakRecord.reset();
    totalRecord.reset();
    opponentPitcher_.reset();
    isBaseOfError = false;
    isChangable = true;
    ClearSeasonRecord();
}

// The pitcher faced and the error flag belong to the batting turn, so they are dropped together
// with the batting line.
void PlayerRecorder::ClearBatterRecord() {
    batterRecord.reset();
    opponentPitcher_.reset();
    isBaseOfError = false;
}

void PlayerRecorder::ClearSeasonRecord() {
    seasonRecord.batter.reset();
    seasonRecord.pitcher.reset();
}

void PlayerRecorder::Reset() {
    isChangable = true;
    ResetBatterRecord();
    ResetPitcherRecord();
    ResetStreakRecord();
    ResetTotalRecord();
}

void PlayerRecorder::ResetBatterRecord() {
    if (batterRecord) batterRecord->Reset();
    opponentPitcher_.reset();
    isBaseOfError = false;
}

void PlayerRecorder::ResetPitcherRecord() {
    if (pitcherRecord) pitcherRecord->Reset();
}

void PlayerRecorder::ResetStreakRecord() {
    if (streakRecord) streakRecord->Reset();
}

void PlayerRecorder::ResetTotalRecord() {
    if (totalRecord) totalRecord->Reset();
}

int PlayerRecorder::GetRecord(BatterRecord::Type type) const { return batterRecord ? batterRecord->GetRecord(type) : 0; }

int PlayerRecorder::GetRecord(PitcherRecord::Type type) const {
    return pitcherRecord ? pitcherRecord->GetRecord(type) : 0;
}

StreakRecord::Value PlayerRecorder::GetRecord(StreakRecord::Type type) const {
    return streakRecord ? streakRecord->GetRecord(type) : StreakRecord::Value();
}

// What is sent is the new running total, not the increment: a second hit adds 1 and sends 2.
// Without a batting record nothing is counted or sent.
void PlayerRecorder::AddRecord(BatterRecord::Type type, int value) {
    if (!batterRecord) return;
    batterRecord->AddRecord(type, value);
    GameRecorder::OnSendRecord(userID(), cardUID, cardTID, type, batterRecord->GetRecord(type));
}

void PlayerRecorder::AddRecord(PitcherRecord::Type type, int value) {
    if (!pitcherRecord) return;
    pitcherRecord->AddRecord(type, value);
    GameRecorder::OnSendRecord(userID(), cardUID, cardTID, type, pitcherRecord->GetRecord(type));
}

void PlayerRecorder::SetRecord(PitcherRecord::Type type, int value, bool isSend) {
    if (!pitcherRecord) return;
    pitcherRecord->SetRecord(type, value);
    if (isSend) GameRecorder::OnSendRecord(userID(), cardUID, cardTID, type, pitcherRecord->GetRecord(type));
}

void PlayerRecorder::SetRecord(BatterRecord::Type type, int value) {
    if (batterRecord) batterRecord->SetRecord(type, value);
}

void PlayerRecorder::SetRecord(StreakRecord::Type type, StreakRecord::Value value, bool isSend) {
    if (!streakRecord) return;
    streakRecord->SetRecord(type, value);
    if (isSend) GameRecorder::OnSendRecord(userID(), cardTID, type, value);
}

void PlayerRecorder::OnEnterPlayer(int lineup, int order) {
    if (batterRecord) {
        batterRecord->SetGamePlay(static_cast<std::uint8_t>(lineup), static_cast<std::uint8_t>(order));
        // Set on the record itself rather than added, so entering twice still counts as one game
        // and nothing is sent.
        batterRecord->SetRecord(B::Game, 1);
    }
    isChangable = false;
}

void PlayerRecorder::OnChangePlayer(PlayerRecorder& inPlayer) const {
    const int lineup = batterRecord ? batterRecord->lineup() : 0;
    const int order = batterRecord ? batterRecord->order() : 0;
    // The substitute keeps the lineup slot and gets the next order in it: slot 3, order 1 hands
    // over to slot 3, order 2.
    inPlayer.OnEnterPlayer(lineup, order + 1);
    inPlayer.isBaseOfError = isBaseOfError;
    inPlayer.opponentPitcher_ = opponentPitcher_;
}

// Both values last beyond the turn itself, until the next turn or a reset. A runner therefore
// still points to the pitcher he batted against, even if another has taken the mound since.
void PlayerRecorder::OnEnterAtBat(const std::shared_ptr<PlayerRecorder>& opPitcher) {
    isBaseOfError = false;
    opponentPitcher_ = opPitcher;
}

void PlayerRecorder::OnStartPitcher(int order, int enterInning) {
    if (pitcherRecord) {
        pitcherRecord->SetGamePlay(static_cast<std::uint8_t>(order));
        pitcherRecord->Set_EnterInning(static_cast<std::uint8_t>(enterInning));
        pitcherRecord->SetRecord(P::Game, 1);
    }
    isChangable = false;
}

void PlayerRecorder::OnChangePitcher(PlayerRecorder& inPlayer, int enterInning) const {
    // Pitcher orders run on from the one leaving: the starter is 1, his first reliever 2.
    // MaxPitcherOrder and the complete game test depend on this.
    inPlayer.OnStartPitcher(pitcherOrder() + 1, enterInning);
}

void PlayerRecorder::BatterStreaks(bool hit, bool homeRun) {
    OnStreakHit(hit);
    OnStreakHomeRun(homeRun);
}

void PlayerRecorder::ChargePitcher(std::initializer_list<PitcherRecord::Type> stats, bool outRenew,
                                   bool strikeOutRenew) {
    // The link is weak, so it is locked once and held for the whole charge; if no pitcher was set
    // or he is gone, only the batter's side is recorded.
    const std::shared_ptr<PlayerRecorder> pitcher = opponentPitcher();
    if (!pitcher) return;
    pitcher->AddRecord(P::OpponentBat, 1);
    for (P stat : stats) pitcher->AddRecord(stat, 1);
    // These run for each charged outcome: true extends the pitcher's streak, false breaks it. A
    // plain out passes true and false, so it lengthens his run of outs but ends his run of
    // strikeouts.
    pitcher->OnStreakPHit(outRenew);
    pitcher->OnStreakStrikeOut(strikeOutRenew);
}

// Shared by singles, doubles and triples. The batter's hit streak grows while his home run streak
// breaks, and both of the pitcher's streaks end.
void PlayerRecorder::OnHit(BatterRecord::Type kind) {
    AddRecord(B::Bat, 1);
    AddRecord(kind, 1);
    if (teamRecorder) teamRecorder->AddHits(1);
    BatterStreaks(true, false);
    ChargePitcher({P::PHit}, false, false);
}

void PlayerRecorder::OnHomeRun() {
    AddRecord(B::Bat, 1);
    AddRecord(B::Homerun, 1);
    if (teamRecorder) teamRecorder->AddHits(1);
    BatterStreaks(true, true);
    // A home run is also a hit allowed, so the pitcher gets both entries; IsNoHitNoRun and
    // IsPerfectGame look at PHit alone for hits.
    ChargePitcher({P::PHomerun, P::PHit}, false, false);
}

// The batter's streaks are left alone: a walk neither extends nor breaks his hit streak. The
// pitcher's two streaks do break.
void PlayerRecorder::OnBaseOnBalls() {
    AddRecord(B::Bat, 1);
    AddRecord(B::Balls, 1);
    if (teamRecorder) teamRecorder->AddBaseOnBalls(1);
    ChargePitcher({P::Balls}, false, false);
}

void PlayerRecorder::OnHitByPitchedBall() {
    AddRecord(B::Bat, 1);
    AddRecord(B::BallD, 1);
    // A hit batter goes into the side's walk total, while the batter's and the pitcher's own lines
    // keep it apart as BallD.
    if (teamRecorder) teamRecorder->AddBaseOnBalls(1);
    ChargePitcher({P::BallD}, false, false);
}

// The out counts for the pitcher and extends his out streak, but the batter's hit streak is not
// broken.
void PlayerRecorder::OnSacrificeHit() {
    AddRecord(B::Bat, 1);
    AddRecord(B::SacrificeHit, 1);
    ChargePitcher({P::SacrificeHit, P::Outs}, true, false);
}

void PlayerRecorder::OnBaseByError() {
    AddRecord(B::Bat, 1);
    // Remembered until the next turn so that OnRunsSocred does not charge the pitcher with an
    // earned run. The empty list below still counts the batter faced and breaks both pitcher
    // streaks.
    isBaseOfError = true;
    BatterStreaks(false, false);
    ChargePitcher({}, false, false);
}

void PlayerRecorder::OnStrikeOut() {
    AddRecord(B::Bat, 1);
    AddRecord(B::StrikeOut, 1);
    BatterStreaks(false, false);
    ChargePitcher({P::PStrikeOut, P::Outs}, true, true);
}

void PlayerRecorder::OnHitOut() {
    AddRecord(B::Bat, 1);
    BatterStreaks(false, false);
    ChargePitcher({P::Outs}, true, false);
}

// Counts the appearance on both sides and nothing else; no streak moves and no out is recorded.
void PlayerRecorder::OnAtBat() {
    AddRecord(B::Bat, 1);
    if (const auto pitcher = opponentPitcher()) pitcher->AddRecord(P::OpponentBat, 1);
}

void PlayerRecorder::OnStolenBase(bool isSucceeded) {
    AddRecord(B::StealTry, 1);
    if (isSucceeded) AddRecord(B::StealSuccess, 1);
}

// Called on the runner who scores, not on the batter who drove him in. The earned run goes to the
// pitcher this runner faced, unless he reached on an error.
void PlayerRecorder::OnRunsSocred() {
    AddRecord(B::Runs, 1);
    const auto pitcher = opponentPitcher();
    if (pitcher && !isBaseOfError) pitcher->AddRecord(P::ER, 1);
}

void PlayerRecorder::OnError(int count) {
    if (teamRecorder) teamRecorder->AddError(1);
    AddRecord(B::BError, count);
}

void PlayerRecorder::OnPError(int count) {
    if (teamRecorder) teamRecorder->AddError(1);
    AddRecord(P::PError, count);
}

// Needs at least 18 outs, which is six innings, and at most 3 earned runs: 18 outs with 3 runs
// passes, 17 outs with none does not.
bool PlayerRecorder::IsQualityStart() const { return GetRecord(P::Outs) > 17 && GetRecord(P::ER) < 4; }
bool PlayerRecorder::IsShutoutGame() const { return GetRecord(P::ER) < 1; }
bool PlayerRecorder::IsNoHitNoRun() const { return GetRecord(P::PHit) < 1 && GetRecord(P::ER) < 1; }

bool PlayerRecorder::IsPerfectGame() const {
    return GetRecord(P::Balls) <= 0 && GetRecord(P::BallD) <= 0 && GetRecord(P::PHit) <= 0 && GetRecord(P::ER) < 1;
}

// Each milestone is tested only after the one before it holds: complete game, then shutout, then
// no-hitter, then perfect game. The quality start stands apart and is credited even when relievers
// followed.
void PlayerRecorder::OnStarterPoint() {
    if (pitcherOrder() != 1) return;
    if (IsQualityStart()) AddRecord(P::QS, 1);
    // A highest order above 1 means a reliever has pitched, which rules out a complete game and
    // all that builds on it.
    if (!teamRecorder || teamRecorder->MaxPitcherOrder() > 1) return;
    AddRecord(P::CG, 1);
    if (!IsShutoutGame()) return;
    AddRecord(P::SHO, 1);
    if (!IsNoHitNoRun()) return;
    Engine::Debug::Log("[RECORD] NoHitNoRun!");
    if (IsPerfectGame()) Engine::Debug::Log("[RECORD] PerfectGame!");
}

void PlayerRecorder::OnStreakRecord(StreakRecord::Type type, bool isRenew) {
    if (!streakRecord) return;
    // Works on a local value and writes it back only if Renew or Break reports a change, so an
    // unchanged streak sends nothing.
    StreakRecord::Value value = streakRecord->GetRecord(type);
    const bool changed = isRenew ? value.Renew(1) : value.Break();
    if (changed) SetRecord(type, value, true);
}

// The starter's milestones must already be in, since the QS streak reads the QS entry that
// OnStarterPoint adds. A player who took no part keeps his streaks as they were.
void PlayerRecorder::OnGameEnd() {
    if (!streakRecord) return;
    if (isBatterPlay()) {
        OnStreakRecord(S::Game_Hit, batterRecord->HIT() > 0);
        OnStreakRecord(S::Game_Homerun, GetRecord(B::Homerun) > 0);
        OnStreakRecord(S::Game_RBI, GetRecord(B::RBI) > 0);
        OnStreakRecord(S::Game_Runs, GetRecord(B::Runs) > 0);
        OnStreakRecord(S::Game_Steal, GetRecord(B::StealSuccess) > 0);
    }
    if (isPitcherPlay()) OnStreakRecord(S::Game_QS, GetRecord(P::QS) > 0);
}

void PlayerRecorder::SetSeasonRecord(const std::shared_ptr<IRecord>& record) {
    if (!record) return;
    switch (record->recordType()) {
    case RecordType::Batter: seasonRecord.batter = record; break;
    case RecordType::Pitcher: seasonRecord.pitcher = record; break;
    // A Real record serves as both the batting and the pitching season, so it fills both slots.
    case RecordType::Real:
        seasonRecord.batter = record;
        seasonRecord.pitcher = record;
        break;
    default: break;
    }
}

void PlayerRecorder::RefreshTotalReocrd() {
    if (!totalRecord) return;
    totalRecord->Reset();
    // Testing the batter slot is enough because SetSeasonRecord puts a Real record into both. In
    // that case the total comes from it alone and this game's lines are not passed in.
    if (auto real = std::dynamic_pointer_cast<RealRecord>(seasonRecord.batter)) {
        totalRecord->SetRecord(real);
        return;
    }
    // The casts yield null when a slot is empty or holds another kind of record, so the total then
    // receives a null season line.
    totalRecord->SetReocrd(batterRecord, std::dynamic_pointer_cast<BatterRecord>(seasonRecord.batter));
    totalRecord->SetRecord(pitcherRecord, std::dynamic_pointer_cast<PitcherRecord>(seasonRecord.pitcher));
}

}  // namespace Match
