/*
 * Turns the match's static events into player statistics and works out which pitchers get the win,
 * loss, save and holds. An event finds the recorder through the current manager, looks up the
 * player's recorder in either team and calls it; hits, walks, hit batters and runs also go to one
 * static record of the present pitching stint. The decision rests on the side last seen leading
 * and three candidate pitchers: score changes and pitching changes revise them, and the game's end
 * turns them into records. Initialize has to succeed first, since it creates the team recorders
 * that the lookups depend on.
 */
#include "match/record/GameRecorder.h"

#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/record/GameKeeper.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"
#include "tables/rules/IngameCommonTBL.h"

#include <cstdlib>

namespace Match {

using P = PitcherRecord::Type;

// Shared by all recorders: the last manager attached receives the static events, while instance
// methods work on owner_.
GameManager* GameRecorder::gameMgr_ = nullptr;
std::shared_ptr<PitcherRecord> GameRecorder::curInningPitcher_;

namespace {

// A missing pitcher counts as zero outs, so threshold tests fail for him without a separate null
// check. Innings are counted in outs here: 9 is three innings, 15 is five.
int Outs(const std::shared_ptr<PlayerRecorder>& p) { return p ? p->GetRecord(P::Outs) : 0; }
int EarnedRuns(const std::shared_ptr<PlayerRecorder>& p) { return p ? p->GetRecord(P::ER) : 0; }

// A starter needs five innings before a backward search may name him the winner.
constexpr int StarterWinOuts = 15;

}  // namespace

GameRecorder::GameRecorder(GameManager* gameMgr) {
    if (gameMgr) Attach(gameMgr);
}

GameRecorder::~GameRecorder() {
    // A recorder that goes without Destroy must not leave the static pointing at its match.
    if (owner_ && gameMgr_ == owner_) gameMgr_ = nullptr;
}

// Passing null detaches this recorder and also leaves the static events without a match.
void GameRecorder::Attach(GameManager* gameMgr) {
    owner_ = gameMgr;
    gameMgr_ = gameMgr;
}

// The recorder comes from the manager, so events reach whichever one the manager holds, which need
// not be the one that called Attach.
GameRecorder* GameRecorder::Current() { return gameMgr_ ? gameMgr_->gameRecorder() : nullptr; }

// Created on first use and never null, so the event methods can add to it without a check.
std::shared_ptr<PitcherRecord> GameRecorder::InningPitcherRecord() {
    if (!curInningPitcher_) curInningPitcher_ = std::make_shared<PitcherRecord>(0, 0, 0);
    return curInningPitcher_;
}

// The manager, teams and scoreboard are checked before anything is built, so a failed call leaves
// the existing team recorders and candidates as they were.
bool GameRecorder::Initialize() {
    GameManager* mgr = owner_;
    if (!mgr || !mgr->awayTeam() || !mgr->homeTeam() || !mgr->gameInfo() || !mgr->gameInfo()->gameScore()) {
        Engine::Debug::LogError("[RECORDER] initialize failed: no match");
        return false;
    }
    const GameScoreboard& board = *mgr->gameInfo()->gameScore();
    awayTeam_ = std::make_unique<TeamRecorder>();
    awayTeam_->Initialize(*mgr->awayTeam(), board.awayRecord());
    homeTeam_ = std::make_unique<TeamRecorder>();
    homeTeam_->Initialize(*mgr->homeTeam(), board.homeRecord());
    ClearPitchers();
    // Max stands for no leader: a tie, or a game not yet scored.
    leadTeam_ = FieldType::Max;
    return true;
}

void GameRecorder::ClearPitchers() {
    winPitcher_.reset();
    losePitcher_.reset();
    savePitcher_.reset();
}

// Keeps the team recorders and the owner, so the same match can go on; Destroy gives up both.
void GameRecorder::Reset() {
    leadTeam_ = FieldType::Max;
    ClearPitchers();
    if (awayTeam_) awayTeam_->Reset();
    if (homeTeam_) homeTeam_->Reset();
}

void GameRecorder::Destroy() {
    ClearPitchers();
    if (awayTeam_) awayTeam_->Destroy();
    if (homeTeam_) homeTeam_->Destroy();
    awayTeam_.reset();
    homeTeam_.reset();
    // The static is cleared only if it still names this match; otherwise tearing down an old
    // recorder would cut off a newer one.
    if (gameMgr_ == owner_) gameMgr_ = nullptr;
    owner_ = nullptr;
}

void GameRecorder::GameStart() {
    ClearPitchers();
    leadTeam_ = FieldType::Max;
    // Dropped, not emptied: a holder of the old pointer keeps the old numbers, and the next event
    // makes a new record.
    curInningPitcher_.reset();
    if (!owner_) return;
    if (awayTeam_ && owner_->awayTeam()) awayTeam_->GameStart(*owner_->awayTeam());
    if (homeTeam_ && owner_->homeTeam()) homeTeam_->GameStart(*owner_->homeTeam());
}

// Searches the away team, then the home team. A null player gives none, which lets the event
// methods pass their pointers on unchecked.
std::shared_ptr<PlayerRecorder> GameRecorder::RecorderOf(const Player* player) const {
    if (!player) return nullptr;
    if (awayTeam_) {
        if (auto r = awayTeam_->RecorderOf(player)) return r;
    }
    return homeTeam_ ? homeTeam_->RecorderOf(player) : nullptr;
}

// An id of zero or less means no pitcher, matching the 0 that winPitcherUID and its siblings
// return for an empty candidate.
std::shared_ptr<PlayerRecorder> GameRecorder::GetPitcherRecorder(int cardTID, const Team* team) const {
    if (cardTID <= 0 || !team) return nullptr;
    return RecorderOf(team->FindPitcher(cardTID));
}

// Without an owner or game info the score getters give 0 and the inning getters 0 and Top, so
// LeadSide then reports a tie.
int GameRecorder::awayTeamScore() const { return owner_ && owner_->gameInfo() ? owner_->gameInfo()->awayScore() : 0; }
int GameRecorder::homeTeamScore() const { return owner_ && owner_->gameInfo() ? owner_->gameInfo()->homeScore() : 0; }
int GameRecorder::inning() const { return owner_ && owner_->gameInfo() ? owner_->gameInfo()->inning() : 0; }
InningType GameRecorder::inningType() const {
    return owner_ && owner_->gameInfo() ? owner_->gameInfo()->inningType() : InningType::Top;
}
int GameRecorder::outCount() const { return owner_ && owner_->gameInfo() ? owner_->gameInfo()->outCount() : 0; }

int GameRecorder::runnerCount() {
    const auto* play = Vesk::Mechanism::Instance::PLAY_FUNCTIONS();
    return play ? play->GetRunnerCount(Vesk::Mechanism::RunnerCountType::score) : 0;
}

FieldType GameRecorder::LeadSide() const {
    const int away = awayTeamScore();
    const int home = homeTeamScore();
    if (away > home) return FieldType::Away;
    return home > away ? FieldType::Home : FieldType::Max;
}

int GameRecorder::Margin() const { return std::abs(awayTeamScore() - homeTeamScore()); }

// Max gives null here and in OtherSide, so callers test the pointer to cover a tie.
TeamRecorder* GameRecorder::Side(FieldType side) const {
    if (side == FieldType::Away) return awayTeam_.get();
    return side == FieldType::Home ? homeTeam_.get() : nullptr;
}

TeamRecorder* GameRecorder::OtherSide(FieldType side) const {
    if (side == FieldType::Away) return homeTeam_.get();
    return side == FieldType::Home ? awayTeam_.get() : nullptr;
}

// A long save needs at least 9 outs and no more earned runs than the table allows. The winner is
// excluded, so winPitcher_ must be settled before this is asked.
bool GameRecorder::QualifiesLongSave(const std::shared_ptr<PlayerRecorder>& pitcher) const {
    const float limit = IngameCommonTBL::GetData(IngameCommonData::Inn3_SaveCondition);
    return pitcher && pitcher != winPitcher_ && Outs(pitcher) >= 9 &&
           static_cast<float>(EarnedRuns(pitcher)) <= limit;
}

// Runs when a side has just taken the lead. If the current pitcher is the starter or already has
// an out, no one is named yet; ChangePitcher or GameEnd fills the gap later.
void GameRecorder::ChooseWinCandidate(TeamRecorder& lead, int margin) {
    const int top = lead.MaxPitcherOrder();
    const auto current = lead.GetPitcherByOrder(top);
    if (top < 2 || !current || Outs(current) > 0) return;
    // Goes back from the pitcher before the current one to the nearest with an out. With outs of
    // 16, 0 and 0 for orders 1 to 3, order 2 is passed over and the starter wins; with 14 he falls
    // short and no winner is set.
    for (int order = top - 1; order >= 1; --order) {
        const auto q = lead.GetPitcherByOrder(order);
        if (!q) break;
        if (order == 1 && Outs(q) < StarterWinOuts) break;
        if (Outs(q) >= 1) {
            winPitcher_ = q;
            break;
        }
    }
    // The save candidate depends on a winner having been found. A lead of 1 or 2 asks one out for
    // a hold, a lead of 3 asks three, and a larger lead names no candidate.
    if (!winPitcher_ || IsLateBottom()) return;
    if (margin == 1 || margin == 2) {
        lead.SetHoldCondition(1);
        savePitcher_ = current;
    } else if (margin == 3) {
        lead.SetHoldCondition(3);
        savePitcher_ = current;
    }
}

// Takes the trailing side's pitchers from latest to first and subtracts their earned runs from the
// margin; the one who brings it to zero or below takes the loss. With a margin of 2, a last
// pitcher with 1 run leaves 1, and the one before him with 3 runs is charged. If the runs never
// cover the margin, GameEnd falls back to the current pitcher.
void GameRecorder::ChooseLossCandidate(TeamRecorder& trail, int margin) {
    int remaining = margin;
    for (int order = trail.MaxPitcherOrder(); order >= 1; --order) {
        const auto q = trail.GetPitcherByOrder(order);
        const int er = EarnedRuns(q);
        if (!q || er <= 0) continue;
        remaining -= er;
        if (remaining > 0) continue;
        // A pitcher who gave the lead away keeps no hold from it.
        if (q->GetRecord(P::Hold) > 0) q->SetRecord(P::Hold, 0, true);
        if (!losePitcher_) losePitcher_ = q;
        return;
    }
}

// Re-rates the current pitcher while he has no outs and the margin moves. Growing from 2 to 3
// raises the hold condition from one out to three; growing to 4 drops him as candidate. A
// different pitcher already holding the candidacy is left alone.
void GameRecorder::KeepSaveCandidate(TeamRecorder& lead, int margin) {
    const auto current = lead.CurrentPitcher();
    if (!current || Outs(current) > 0) return;
    if (savePitcher_ && savePitcher_ != current) return;
    // Returning before the margin tests means an existing candidate survives in the bottom of the
    // ninth or later.
    if (IsLateBottom()) return;
    if (margin == 1 || margin == 2) {
        lead.SetHoldCondition(1);
        savePitcher_ = current;
    } else if (margin == 3) {
        lead.SetHoldCondition(3);
        savePitcher_ = current;
    } else {
        savePitcher_.reset();
    }
}

void GameRecorder::ChangeScore() {
    const FieldType lead = LeadSide();
    const int margin = Margin();
    if (lead != leadTeam_) {
        // The old candidates belong to the former lead and must go first: ChooseLossCandidate will
        // not replace a loser already set. A tie stops here with none.
        ClearPitchers();
        leadTeam_ = lead;
        if (lead == FieldType::Max) return;
        if (TeamRecorder* t = Side(lead)) ChooseWinCandidate(*t, margin);
        if (TeamRecorder* u = OtherSide(lead)) ChooseLossCandidate(*u, margin);
        return;
    }
    if (lead == FieldType::Max) return;
    // Away bats in the top and home in the bottom, so the two tests agree exactly when the leading
    // side is batting. A home lead in the bottom gives false == false, which is true.
    const bool leadBats = (lead == FieldType::Away) == (inningType() == InningType::Top);
    TeamRecorder* t = Side(lead);
    if (!leadBats || !t || t->MaxPitcherOrder() < 2) return;
    KeepSaveCandidate(*t, margin);
}

// Takes the incoming pitcher, whose order must already be set, because the man he relieves is
// found as order minus one. Only a change on the leading side matters; in a tie Side returns null
// and nothing happens.
void GameRecorder::ChangePitcher(PlayerRecorder& pitcher) {
    if (pitcher.pitcherOrder() == 0) {
        Engine::Debug::LogError("[RECORDER] pitcher player error");
        return;
    }
    TeamRecorder* t = Side(leadTeam_);
    if (!t || pitcher.teamRecorder != t) return;
    const int previous = pitcher.pitcherOrder() - 1;
    if (!winPitcher_) {
        const auto q = t->GetPitcherByOrder(previous);
        // Leaving here also skips the hold and save steps. A starter relieved after 14 outs
        // therefore gives no winner and no save candidate for the reliever.
        if (!q || (previous == 1 && Outs(q) < StarterWinOuts) || Outs(q) <= 0) return;
        winPitcher_ = q;
    }
    // The relieved pitcher may have earned a long save so far. Since he is leaving, the next step
    // turns it into a hold: his 9 or more outs meet the condition of 9 just set.
    if (!savePitcher_) {
        const auto q = t->GetPitcherByOrder(previous);
        if (QualifiesLongSave(q)) {
            t->SetHoldCondition(9);
            savePitcher_ = q;
        }
    }
    // holdCondition is a number of outs. A candidate who reached it gets his hold and frees the
    // place; one who did not stays candidate unless the newcomer replaces him below.
    if (savePitcher_ && Outs(savePitcher_) >= t->holdCondition) {
        savePitcher_->AddRecord(P::Hold, 1);
        savePitcher_.reset();
    }
    const int margin = Margin();
    const int scored = runnerCount();
    // Gets an owning pointer from the reference; lock gives null where shared_from_this would
    // throw if no shared_ptr owned the recorder.
    const auto incoming = pitcher.weak_from_this().lock();
    // A three-run lead counts when nobody has scored in the play and three outs are still to come,
    // hence the check on the ninth. Otherwise the limit is two runs plus those scored: a lead of 4
    // with 2 scored passes, a lead of 3 with none scored does not.
    if (margin == 3 && scored == 0 && (inning() < 9 || outCount() == 0)) {
        t->SetHoldCondition(3);
        savePitcher_ = incoming;
    } else if (margin <= scored + 2) {
        t->SetHoldCondition(1);
        savePitcher_ = incoming;
    }
}

// Takes the hold from each of the team's pitchers who has an earned run. GameEnd applies it to the
// losing side, or to both in a tie.
void GameRecorder::CheckCancelHold(TeamRecorder& team) {
    for (int order = team.MaxPitcherOrder(); order >= 1; --order) {
        const auto q = team.GetPitcherByOrder(order);
        if (q && EarnedRuns(q) > 0 && q->GetRecord(P::Hold) > 0) q->SetRecord(P::Hold, 0, true);
    }
}

// Meant to run once per game: a second run would add the win, loss and save again.
void GameRecorder::GameEnd() {
    const FieldType lead = LeadSide();
    // Candidates chosen for a different leader are dropped, and the fallbacks below name new ones
    // from the final score.
    if (lead != leadTeam_) {
        leadTeam_ = lead;
        ClearPitchers();
    }
    if (lead == FieldType::Max) {
        if (homeTeam_) CheckCancelHold(*homeTeam_);
        if (awayTeam_) CheckCancelHold(*awayTeam_);
    } else {
        TeamRecorder* winner = Side(lead);
        TeamRecorder* loser = OtherSide(lead);
        if (loser) CheckCancelHold(*loser);
        // The winner is filled in before the save test, because QualifiesLongSave rejects the
        // winning pitcher.
        if (!winPitcher_ && winner) winPitcher_ = winner->CurrentPitcher();
        if (!losePitcher_ && loser) losePitcher_ = loser->CurrentPitcher();
        if (!savePitcher_ && winner) {
            const auto closer = winner->CurrentPitcher();
            if (QualifiesLongSave(closer)) savePitcher_ = closer;
        }
        if (winPitcher_) winPitcher_->AddRecord(P::Win, 1);
        if (losePitcher_) losePitcher_->AddRecord(P::Lose, 1);
        if (savePitcher_) savePitcher_->AddRecord(P::Save, 1);
    }
    // The teams close after the decisions, so the win, loss and save are already in the records by
    // then.
    if (awayTeam_) awayTeam_->GameEnd();
    if (homeTeam_) homeTeam_->GameEnd();
}

// The leader comes from the score, so the score has to be restored before this call. Win and save
// ids are looked up on the leading side and the loss id on the other; a tie leaves all three
// empty.
void GameRecorder::ApplyPitchers(int winPID, int losePID, int savePID, int homeHC, int awayHC) {
    leadTeam_ = LeadSide();
    ClearPitchers();
    const Team* home = owner_ ? owner_->homeTeam() : nullptr;
    const Team* away = owner_ ? owner_->awayTeam() : nullptr;
    const Team* leader = nullptr;
    if (leadTeam_ == FieldType::Home) {
        winPitcher_ = GetPitcherRecorder(winPID, home);
        savePitcher_ = GetPitcherRecorder(savePID, home);
        losePitcher_ = GetPitcherRecorder(losePID, away);
        leader = home;
    } else if (leadTeam_ == FieldType::Away) {
        winPitcher_ = GetPitcherRecorder(winPID, away);
        savePitcher_ = GetPitcherRecorder(savePID, away);
        losePitcher_ = GetPitcherRecorder(losePID, home);
        leader = away;
    }
    if (leader && !winPitcher_) {
        // With no winner restored, the leader's current pitcher is treated as if he had just come
        // in, to rebuild the candidates.
        if (const auto current = RecorderOf(leader->pitcher())) ChangePitcher(*current);
    }
    // Set last because ChangePitcher above may have overwritten the leader's hold condition.
    if (homeTeam_) homeTeam_->SetHoldCondition(homeHC);
    if (awayTeam_) awayTeam_->SetHoldCondition(awayHC);
}

void GameRecorder::OnChangePlayer(const Player& inPlayer, const Player& outPlayer, bool isBatter, int enterInning) {
    // Logged before the lookups, so the substitution is kept even when a player has no recorder.
    changes_.push_back({inPlayer.cardTID(), outPlayer.cardTID(), isBatter, enterInning});
    const auto in = RecorderOf(&inPlayer);
    const auto out = RecorderOf(&outPlayer);
    if (isBatter) {
        if (in && out) out->OnChangePlayer(*in);
        return;
    }
    (inPlayer.isHomeTeam ? homePitcher_ : awayPitcher_) = {inPlayer.cardTID(), enterInning};
    // The outgoing recorder hands over first; ChangePitcher afterwards depends on the newcomer's
    // pitching order and rejects 0.
    if (in) {
        if (out) out->OnChangePitcher(*in, enterInning);
        ChangePitcher(*in);
    }
    // A new pitcher on either side starts a new stint. Batter changes return earlier and leave the
    // running one untouched.
    InningPitcherRecord()->Reset();
}

// Static events.

template <class Fn>
void GameRecorder::ForBatter(const Player* player, Fn fn) {
    // Serves pitchers, runners and defenders as well as batters. fn runs before this returns, so
    // callers may capture their arguments by reference.
    GameRecorder* rec = Current();
    if (!rec) return;
    if (const auto r = rec->RecorderOf(player)) fn(*r);
}

void GameRecorder::OnGameStart() {
    if (GameRecorder* rec = Current()) rec->GameStart();
}

void GameRecorder::OnGameEnd() {
    if (GameRecorder* rec = Current()) rec->GameEnd();
}

void GameRecorder::OnEnterAtBat(const Player* batter, const Player* pitcher) {
    GameRecorder* rec = Current();
    if (!rec) return;
    // The batter must have a recorder; the pitcher's may be passed as null.
    if (const auto r = rec->RecorderOf(batter)) r->OnEnterAtBat(rec->RecorderOf(pitcher));
}

void GameRecorder::OnStartPlayer(const Player* player, int lineup, int order, bool isBatter) {
    ForBatter(player, [&](PlayerRecorder& r) {
        if (isBatter) {
            r.OnEnterPlayer(lineup, order);
        } else {
            // A starting pitcher enters in inning 1, and lineup is not used for him.
            r.OnStartPitcher(order, 1);
        }
    });
}

void GameRecorder::OnChangePlayer(const Player* inPlayer, const Player* outPlayer, bool isBatter, int enterInning) {
    GameRecorder* rec = Current();
    if (rec && inPlayer && outPlayer) rec->OnChangePlayer(*inPlayer, *outPlayer, isBatter, enterInning);
}

void GameRecorder::OnSingleHit(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnSingleHit(); });
    // The stint record is updated even if the batter has no recorder; the other hit events do the
    // same.
    InningPitcherRecord()->AddRecord(P::PHit, 1);
}

void GameRecorder::OnDoubleHit(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnDoubleHit(); });
    InningPitcherRecord()->AddRecord(P::PHit, 1);
}

void GameRecorder::OnTripleHit(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnTripleHit(); });
    InningPitcherRecord()->AddRecord(P::PHit, 1);
}

void GameRecorder::OnHomeRun(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnHomeRun(); });
    // A home run counts in the stint both as a hit and as a home run.
    InningPitcherRecord()->AddRecord(P::PHit, 1);
    InningPitcherRecord()->AddRecord(P::PHomerun, 1);
}

void GameRecorder::OnBaseOnBalls(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnBaseOnBalls(); });
    InningPitcherRecord()->AddRecord(P::Balls, 1);
}

void GameRecorder::OnHitByPitchedBall(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnHitByPitchedBall(); });
    InningPitcherRecord()->AddRecord(P::BallD, 1);
}

// Sacrifices, errors, outs and at-bats go to the player's recorder alone and add nothing to the
// stint.
void GameRecorder::OnSacrificeHit(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnSacrificeHit(); });
}

void GameRecorder::OnBaseByError(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnBaseByError(); });
}

void GameRecorder::OnStrikeOut(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnStrikeOut(); });
}

void GameRecorder::OnHitOut(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnHitOut(); });
}

void GameRecorder::OnAtBat(const Player* batter) {
    ForBatter(batter, [](PlayerRecorder& r) { r.OnAtBat(); });
}

void GameRecorder::OnRunnerOut(const Player* pitcher) {
    ForBatter(pitcher, [](PlayerRecorder& r) { r.OnRunnerOut(); });
}

void GameRecorder::OnStolenBase(const Player* runner, bool isSucceeded) {
    ForBatter(runner, [&](PlayerRecorder& r) { r.OnStolenBase(isSucceeded); });
}

void GameRecorder::OnRunsSocred(const Player* runner) {
    ForBatter(runner, [](PlayerRecorder& r) { r.OnRunsSocred(); });
    InningPitcherRecord()->AddRecord(P::ER, 1);
}

void GameRecorder::OnRunsBattedIn(const Player* batter, int runs) {
    ForBatter(batter, [&](PlayerRecorder& r) { r.OnRunsBattedIn(runs); });
}

void GameRecorder::OnError(const Player* defender, int count) {
    // A null defender is tested first and then ignored by ForBatter. Pitchers' errors go to a
    // separate record call.
    const bool pitcher = defender && defender->isPitcher();
    ForBatter(defender, [&](PlayerRecorder& r) {
        if (pitcher) {
            r.OnPError(count);
        } else {
            r.OnError(count);
        }
    });
}

void GameRecorder::AppendSituation(std::shared_ptr<GameSituationInfo> info) const {
    // The hook is tested before the call because an empty std::function throws. An unbound hook
    // means a local game, and with no log linked the entry is dropped.
    const bool network = links_.isNetworkGame && links_.isNetworkGame();
    GameSituation* log = network ? links_.sendSituation : links_.gameSituation;
    if (log) log->Happend(std::move(info));
}

void GameRecorder::OnSituation(GameSituationType type, const Player* player, int extraValue) {
    GameRecorder* rec = Current();
    if (!rec || !player) return;
    auto info = std::make_shared<GameSituationInfo>();
    // Inning and half are read at the moment of the call, so an event reported after the sides
    // change is logged under the new half.
    info->inning = rec->inning();
    info->inningType = rec->inningType();
    info->cardTID = player->cardTID();
    info->situation = type;
    info->position = player->position();
    const LineupData& lineup = player->lineupData();
    // The index is a place in the pitching staff for a lineup pitcher and in the batting lineup
    // otherwise, so readers need the player's role to interpret it.
    info->index = player->isLineupPitcher() ? lineup.pitcher_idx : lineup.batter_idx;
    const PlayerBase* card = player->playerBase().get();
    info->overall = card ? card->overall() : 0;
    info->extraValue = extraValue;
    rec->AppendSituation(std::move(info));
}

namespace {

// Null without a current recorder or a linked keeper; the OnSendRecord overloads then drop the
// value.
GameKeeper* Keeper() {
    const GameRecorder* rec = GameRecorder::Current();
    return rec ? rec->links().gameKeeper : nullptr;
}

}  // namespace

void GameRecorder::OnSendRecord(int userID, int cardUID, int cardTID, BatterRecord::Type type, int value) {
    if (GameKeeper* keeper = Keeper()) keeper->AddRecord(userID, cardUID, cardTID, type, value);
}

void GameRecorder::OnSendRecord(int userID, int cardUID, int cardTID, PitcherRecord::Type type, int value) {
    if (GameKeeper* keeper = Keeper()) keeper->AddRecord(userID, cardUID, cardTID, type, value);
}

void GameRecorder::OnSendRecord(int userID, int cardTID, StreakRecord::Type type, StreakRecord::Value value) {
    if (GameKeeper* keeper = Keeper()) keeper->AddRecord(userID, cardTID, type, value);
}

}  // namespace Match
