/*
 * Drives a simulated match one turn at a time and turns each drawn result into outs, score,
 * records and runner orders. GameUpdate asks CalcOffence for the turn's outcome, then moves on the
 * batting order or the inning to suit it. Within a played turn, simulationResult is the shared
 * value: the steal or the plate appearance sets it, then the play-by-play, the statistics and the
 * turn end read it in that order. The runner fields are filled before the play and the out list is
 * emptied after it, so that order has to hold. GameStart must come before the first turn.
 */
#include "match/sim/Simulator.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "match/acts/GameAct.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/hub/MatchUtility.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/record/GameResult.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"

#include <algorithm>

namespace Vesk::Zorb3 {

namespace {

using Match::GameRecorder;
using Match::GameSituationType;
using Mechanism::E_PLAYER_POSITION;
using Mechanism::MBaseType;
using R = SimulationResult;

// The situation and record code does arithmetic on these numbers, such as n - 9 for the runs on a
// double, so the values of SimulationResult cannot be renumbered or reordered without changing
// both.
int N(SimulationResult result) { return static_cast<int>(result); }

void RaiseOffense(Mechanism::OFFENSE_EVENT_TYPE type) {
    if (auto* events = Mechanism::Instance::EVENT_MANAGER()) events->OnEvent_Offense(type, -1);
}

// An empty base or absent player gives the Korean word for "none", so the log methods can pass
// null fields straight in.
std::string CardName(const Match::Player* player) { return player ? player->name() : std::string("없음"); }

}  // namespace

// Only fielders are bound here, for both teams. The first batter gets his actor in the first turn,
// when ResetTurn finds isSteal false.
void Simulator::GameStart() {
    InitDefender(attackTeam());
    InitDefender(defenseTeam());
    GameRecorder::OnGameStart();
}

// _CHANGE_PLAYER, _STEAL_BASE and _GAME_END need no follow-up: after a substitution or a steal the
// same place in the batting order is still due. The score refresh runs whatever the result was.
SimulationTurnResult Simulator::GameUpdate() {
    const SimulationTurnResult result = CalcOffence();
    turnResult = result;
    if (result == SimulationTurnResult::_NEXT_BATTER || result == SimulationTurnResult::_SCORE) {
        OnSimulationTurnResult_NextBatter();
    } else if (result == SimulationTurnResult::_INNING_CHANGE) {
        OnSimulationTurnResult_InningChange();
    }
    if (GameRecorder* rec = gameManager_ ? gameManager_->gameRecorder() : nullptr) rec->ChangeScore();
    return result;
}

// The recorder closes the game before the result is gathered from the manager, so whatever
// OnGameEnd settles is in place by then.
void Simulator::GameFinish() {
    GameRecorder::OnGameEnd();
    if (Match::DataManager* data = Match::Instance::dataMgr()) data->gameResult().GatherBy(gameManager_);
}

// Binds a player to the actor for a role. A player without a card, or for whom no actor is
// returned, is left as he was. A second call for a player who already has this actor changes only
// his hand and, for a role that isn't a fielder's, sets up the AI again.
void Simulator::CreateActor(Match::Player& player, E_PLAYER_POSITION role, bool left) {
    const PlayerBase* card = player.playerBase().get();
    if (!card) return;
    Mechanism::Actor* actor =
        Mechanism::Instance::CreateActor(player.isHomeTeam, player.uniqueId(), nullptr, role, left,
                                         static_cast<Mechanism::PlayerPitcherHand>(card->pitcherHand()),
                                         nullptr, player.uniformTID, card->playerNO(), card->playerTID());
    if (!actor) return;
    // A player keeps one actor all match. Binding it again would only work out his attributes
    // anew from the same card: none changes during a match, and nothing in a simulation reads
    // them but his pitches, which stay as the first binding set them.
    if (player.GetActor() == actor) {
        player.isLeftHand = left;
    } else {
        player.Initialize(actor, left);
    }
    // A fielder's defensive play is never run here: only batters and runners get their AI.
    if (Mechanism::IsFielder(role)) return;
    Mechanism::Instance::SetupAI(actor);
}

void Simulator::InitBatter() {
    Match::Player* b = batter();
    if (!b || !b->playerBase()) return;
    CreateActor(*b, E_PLAYER_POSITION::ePP_BATTER, Match::MatchUtility::IsLeftHand(false, b->playerBase()->playerHand()));
}

void Simulator::InitDefender(Match::Team* team) {
    if (!team) return;
    for (const auto& [position, player] : team->defender()) {
        if (!player || !player->playerBase()) continue;
        const E_PLAYER_POSITION role = Match::MatchUtility::ConvertPositionType(position);
        // The dictionary may name places that have no fielder's actor (a designated hitter).
        if (!Mechanism::IsFielder(role)) continue;
        const PlayerBase& card = *player->playerBase();
        // The pitcher's side comes from his pitching hand. The other fielders use the player hand,
        // with the first argument true where InitBatter passes false.
        const bool left = position == PlayerPosition::P ? Match::MatchUtility::IsLeftPitch(card.pitcherHand())
                                                        : Match::MatchUtility::IsLeftHand(true, card.playerHand());
        CreateActor(*player, role, left);
    }
}

// The checks run in order of priority, and just one outcome is returned per turn. A third out is
// therefore not seen in the turn that makes it: that turn still ends as _NEXT_BATTER, _SCORE or
// _STEAL_BASE, and the next call returns _INNING_CHANGE. A substitution also uses up a whole turn,
// with no play drawn.
SimulationTurnResult Simulator::CalcOffence() {
    simulationResult = R::_NONE;
    Match::GameInfo* info = gameInfo();
    SimulationTurnResult result;
    if (!info || info->IsGameEnd()) {
        result = SimulationTurnResult::_GAME_END;
    } else if (info->outCount() >= 3) {
        result = SimulationTurnResult::_INNING_CHANGE;
    } else if (CalcPlayerChange()) {
        result = SimulationTurnResult::_CHANGE_PLAYER;
    } else {
        // The batter's and the pitcher's attributes were worked out when their actors were bound
        // and follow from their cards alone: a refresh here would give the same values again.
        ResetTurn();
        const Match::IPlayerManager* players = gameManager_->playerMgr();
        // Taken before the play because the runner orders and the turn end move the runners.
        // Recording and the situation log need to know who stood on which base when the turn
        // began.
        runner1B = players ? players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B) : nullptr;
        runner2B = players ? players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B) : nullptr;
        runner3B = players ? players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_3B) : nullptr;
        // A steal replaces the plate appearance for this turn. isSteal stays set afterwards, so
        // the next ResetTurn knows that the same batter is still at bat.
        if (OnStealBase()) {
            isSteal = true;
        } else {
            Execute();
        }
        OnSituation(simulationResult);
        Recording(simulationResult);
        result = CalcAITurnEnd(!isSteal);
    }
    SimulationLog(result);
    return result;
}

// Starts a turn. After a steal the at-bat goes on, so the batter's setup and OnEnterAtBat are
// skipped; otherwise one plate appearance would be entered twice. The flag is cleared only after
// that test, since it describes the previous turn until then.
void Simulator::ResetTurn() {
    if (!isSteal) {
        if (Match::Player* b = batter()) {
            if (b->isActorSetupBatter()) {
                if (b->actorPosition() != E_PLAYER_POSITION::ePP_BATTER) b->SetActorPosition(E_PLAYER_POSITION::ePP_BATTER);
            } else {
                InitBatter();
            }
        }
        if (Mechanism::Actor* actor = Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER)) {
            Mechanism::Instance::SetupAI(actor);
            // A player keeps his actor all match: its runner would still hold the base of his last
            // time on base, and an out batter would go back there at the turn end.
            if (Mechanism::RunnerAI* runner = actor->aiRunner ? actor->aiRunner->AsRunnerAI() : nullptr)
                runner->ClearBaseInfo(MBaseType::None);
        }
        GameRecorder::OnEnterAtBat(batter(), pitcher());
    }
    simulationResult = R::_NONE;
    isSteal = false;
}

// Settles everyone in outRunnerList, whose entries must not be null. Each adds an out, but only
// those not in the batter's role are reported as runner outs and sent to home. With the batter and
// the runner from first in the list, the out count rises by two and OnRunnerOut is called once.
// Clearing the list keeps these outs from being counted again next turn.
void Simulator::SetRunnerOut() {
    Match::GameInfo* info = gameInfo();
    for (Match::Player* player : outRunnerList) {
        if (info) info->IncOutCount();
        const E_PLAYER_POSITION role = player->actorPosition();
        if (role == E_PLAYER_POSITION::ePP_BATTER) continue;
        GameRecorder::OnRunnerOut(pitcher());
        Mechanism::Actor* actor = Mechanism::Instance::GetActor(role);
        if (auto runner = actor ? std::dynamic_pointer_cast<Mechanism::RunnerAI>(actor->aiRunner) : nullptr)
            runner->SetTargetBase(MBaseType::BaseH, false);
    }
    outRunnerList.clear();
}

// Closes the turn: outs first, then the TurnEnd event, then the runners' positions, then the
// score. The outs go first so that the runners' last orders are given before the event and before
// their base information is reset to the target base.
SimulationTurnResult Simulator::CalcAITurnEnd(bool isBattingTurn) {
    SetRunnerOut();
    RaiseOffense(Mechanism::OFFENSE_EVENT_TYPE::TurnEnd);
    // Nothing runs the field here, so the runners stand at once on the bases they were sent to:
    // an order of a later turn (an out's trip home) then starts from there, as on the field.
    for (E_PLAYER_POSITION role : {E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                                   E_PLAYER_POSITION::ePP_RUNNER_3B}) {
        Mechanism::Actor* actor = Mechanism::Instance::GetActor(role);
        if (Mechanism::RunnerAI* runner = actor && actor->aiRunner ? actor->aiRunner->AsRunnerAI() : nullptr)
            runner->ClearBaseInfo(runner->targetBase());
    }
    const int runs = GetScore();
    Match::GameInfo* info = gameInfo();
    // _SCORE and _NEXT_BATTER both end the plate appearance, and GameUpdate treats them alike. A
    // steal returns _STEAL_BASE even when it brings in a run, so the batting order stays put.
    if (isBattingTurn && runs >= 1) {
        if (info) info->AddScore(runs, Match::InningType::Max);
        return SimulationTurnResult::_SCORE;
    }
    // A stolen home is a run: the recorder credits it, so the score must carry it too.
    if (!isBattingTurn && simulationResult == R::_STEAL_3HBASE && info) info->AddScore(runs, Match::InningType::Max);
    return isBattingTurn ? SimulationTurnResult::_NEXT_BATTER : SimulationTurnResult::_STEAL_BASE;
}

// The order moves before the batter is bound, so InitBatter sets up the next man. This happens
// after a third out too, as the inning changes only on the following turn; the team's next half
// thus begins with the man after the one who made the out.
void Simulator::OnSimulationTurnResult_NextBatter() {
    if (Match::Team* team = attackTeam()) team->IncBattingOrder();
    InitBatter();
}

void Simulator::OnSimulationTurnResult_InningChange() {
    if (auto record = GameRecorder::InningPitcherRecord()) record->Reset();
    if (Match::GameInfo* info = gameInfo()) {
        // The inning changes first, so inningType() passes the new half to the manager, and the
        // defenders and batter below are set up for that half.
        info->ChangeInning();
        gameManager_->ChangeInning(info->inningType(), true, false);
    }
    RaiseOffense(Mechanism::OFFENSE_EVENT_TYPE::ClearRunner);
    InitDefender(defenseTeam());
    InitBatter();
    // A half can end on a caught stealing, which leaves the flag set. Left that way, the next
    // ResetTurn would skip the new batter's setup and his OnEnterAtBat.
    isSteal = false;
}

void Simulator::OnSituation(SimulationResult result) {
    const int n = N(result);
    // _NONE, or a value outside the table, adds no pitches and logs nothing.
    if (n < 1 || n > 40) return;
    const Match::Player* b = batter();
    struct Pick { GameSituationType type; const Match::Player* player; int extra; };
    // Maps a result number to a situation, the player concerned and an extra number, which for
    // hits and home runs is the runs scored: _HIT_2BASE_2POINT is 11, giving HIT_2B with 11 - 9 =
    // 2. The tests depend on their order, since each upper bound assumes that the lower numbers
    // have already returned. The n <= 30 test, for example, means only 28 to 30, because 25 to 27
    // were taken above it.
    auto pick = [&]() -> Pick {
        using S = GameSituationType;
        if (n == 1 || n == 3) return {S::BB, b, n == 3 ? 1 : 0};
        if (n == 2 || n == 4) return {S::HBP, b, n == 4 ? 1 : 0};
        if (n == 5) return {S::SO, b, 0};
        if (n <= 8) return {S::HIT, b, n - 6};
        if (n <= 12) return {S::HIT_2B, b, n - 9};
        if (n <= 16) return {S::HIT_3B, b, n - 13};
        if (n <= 20) return {S::AO, b, 0};
        if (n <= 22) return {S::SF, b, 1};
        if (n == 23 || n == 25 || n == 27) return {S::GO, b, 0};
        if (n == 26) return {S::GO, b, 1};
        if (n == 24 || n <= 30) return {S::GDP, b, 0};
        if (n == 31) return {S::SB, runner1B, 0};
        if (n == 33) return {S::SB, runner2B, 0};
        if (n == 35) return {S::SB, runner3B, 1};
        if (n == 32) return {S::CS, runner1B, 0};
        if (n == 34) return {S::CS, runner2B, 0};
        if (n == 36) return {S::CS, runner3B, 0};
        return {S::HR, b, n - 36};
    };
    const Pick p = pick();
    OnSituation(p.type, p.player, p.extra);
}

// The pitches are counted before the team test, so pitcher fatigue data and the ball and strike
// counts move on in matches between two computer teams as well.
void Simulator::OnSituation(GameSituationType type, const Match::Player* player, int extra) {
    const int pitches = CalcPitchCount(type);
    if (Match::Player* p = pitcher()) p->IncPitchCount(pitches);
    const Match::Team* attack = attackTeam();
    const Match::Team* defense = defenseTeam();
    // A match between two computer teams records no play-by-play.
    if ((attack && attack->isMyTeam()) || (defense && defense->isMyTeam())) GameRecorder::OnSituation(type, player, extra);
}

int Simulator::CalcPitchCount(GameSituationType type) {
    const float control = GetStat(pitcher(), PlayerStat::P_Control);
    const float stuff = GetStat(pitcher(), PlayerStat::P_Stuff);
    // A contact of 0 or below would divide by zero or flip the sign, and a below 1 would make
    // negative pitches and counts.
    const float contact = std::max(1.0f, GetStat(batter(), PlayerStat::B_Contact));
    // Higher contact lengthens the at-bat, while control and stuff shorten it. With contact 80 and
    // control and stuff of 70 each, 2 + 4 - 1.75 = 4.25 rounds to a = 4, so p = 3. If the draw c
    // is 1, the count is one strike and two balls. A walk would then take 6 pitches, a strikeout
    // 5, and other results 3. The floor of 1 keeps p from going below zero.
    const int a = std::max(1, Engine::Mathf::RoundToInt(2.0f * contact / 80.0f + 4.0f - (control + stuff) / contact));
    const int p = a - 1;
    const int c = p < 1 ? 0 : Engine::Random::Range(0, p);
    int strikes = std::min(c, 2);
    int balls = std::min(p - c, 3);
    int pitches = p;
    if (type == GameSituationType::SB || type == GameSituationType::CS) {
        strikes = 0;
        balls = 0;
    } else if (type == GameSituationType::BB) {
        pitches = a + 2;
        balls = 3;
    } else if (type == GameSituationType::SO) {
        pitches = a + 1;
        strikes = 2;
    }
    if (Match::GameInfo* info = gameInfo()) {
        info->SetStrikeCount(strikes);
        info->SetBallCount(balls);
    }
    return pitches;
}

// Credits runs from the lead runner back, using the runners at the start of the turn. Empty bases
// use up no run: with 2 runs and men on first and third, both are credited. The batter is not
// included, so a home run credits him separately.
void Simulator::RecoredRuns(int runs) {
    for (Match::Player* runner : {runner3B, runner2B, runner1B}) {
        if (runs <= 0) break;
        if (!runner) continue;
        GameRecorder::OnRunsSocred(runner);
        --runs;
    }
}

void Simulator::Recording(SimulationResult result) {
    const Match::Player* b = batter();
    const int n = N(result);
    // Credits the batter with the runs batted in and the same number of runners with scoring. The
    // double-play results call RecoredRuns alone, so their run counts for the runner but gives the
    // batter no run batted in.
    auto rbi = [&](int runs) {
        GameRecorder::OnRunsBattedIn(b, runs);
        RecoredRuns(runs);
    };
    switch (result) {
        case R::_BALLS: GameRecorder::OnBaseOnBalls(b); break;
        case R::_BALLS_1POINT: GameRecorder::OnBaseOnBalls(b); rbi(1); break;
        // The hit by pitch is recorded too, and a bases-loaded one drives a run in.
        case R::_BALLS_HBP: GameRecorder::OnHitByPitchedBall(b); break;
        case R::_BALLS_HBP_1POINT: GameRecorder::OnHitByPitchedBall(b); rbi(1); break;
        case R::_STRIKE_OUT: GameRecorder::OnStrikeOut(b); break;
        case R::_HIT: GameRecorder::OnSingleHit(b); break;
        case R::_HIT_1POINT:
        case R::_HIT_2POINT: GameRecorder::OnSingleHit(b); rbi(n - 6); break;
        case R::_HIT_2BASE: GameRecorder::OnDoubleHit(b); break;
        case R::_HIT_2BASE_1POINT:
        case R::_HIT_2BASE_2POINT:
        case R::_HIT_2BASE_3POINT: GameRecorder::OnDoubleHit(b); rbi(n - 9); break;
        case R::_HIT_3BASE: GameRecorder::OnTripleHit(b); break;
        case R::_HIT_3BASE_1POINT:
        case R::_HIT_3BASE_2POINT:
        case R::_HIT_3BASE_3POINT: GameRecorder::OnTripleHit(b); rbi(n - 13); break;
        case R::_OUTFIELD_F_OUT:
        case R::_OUTFIELD_F_OUT_2BASE_2_3BASE:
        case R::_INFIELD_B_OUT:
        case R::_INFIELD_B_2OUT:
        case R::_INFIELD_B_1BASE_2_2BASE_OUT:
        case R::_INFIELD_B_3BASE_2_HOME_OUT: GameRecorder::OnHitOut(b); break;
        case R::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT:
            GameRecorder::OnHitOut(b);
            OnSituation(GameSituationType::OOB, runner2B, 0);
            break;
        case R::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT:
            GameRecorder::OnHitOut(b);
            OnSituation(GameSituationType::OOB, runner3B, 0);
            break;
        case R::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT:
        case R::_OUTFIELD_F_OUT_23BASE_2_3HOME_1POINT: GameRecorder::OnSacrificeHit(b); rbi(1); break;
        case R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT: GameRecorder::OnHitOut(b); rbi(1); break;
        case R::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT:
        case R::_INFIELD_B_2OUT_23BASE_2_3HOME_1POINT:
        case R::_INFIELD_B_2OUT_13BASE_2_2HOME_1POINT: GameRecorder::OnHitOut(b); RecoredRuns(1); break;
        case R::_STEAL_12BASE: GameRecorder::OnStolenBase(runner1B, true); break;
        case R::_STEAL_12BASE_FAIL: GameRecorder::OnStolenBase(runner1B, false); break;
        case R::_STEAL_23BASE: GameRecorder::OnStolenBase(runner2B, true); break;
        case R::_STEAL_23BASE_FAIL: GameRecorder::OnStolenBase(runner2B, false); break;
        case R::_STEAL_3HBASE: GameRecorder::OnStolenBase(runner3B, true); RecoredRuns(1); break;
        case R::_STEAL_3HBASE_FAIL: GameRecorder::OnStolenBase(runner3B, false); break;
        case R::_HOMERUN_1RUNNER:
        case R::_HOMERUN_2RUNNER:
        case R::_HOMERUN_3RUNNER:
        case R::_HOMERUN_4RUNNER:
            // The number in the result's name includes the batter. _HOMERUN_3RUNNER is 39, so the
            // batter gets 3 runs batted in and one run of his own, and 39 - 37 = 2 runners are
            // credited.
            GameRecorder::OnHomeRun(b);
            GameRecorder::OnRunsBattedIn(b, n - 36);
            GameRecorder::OnRunsSocred(b);
            RecoredRuns(n - 37);
            break;
        case R::_NONE: break;
    }
}

bool Simulator::CalcPlayerChange() { return ChangePlayers(true, true); }

// Offers the defence a reliever and then the offence a pinch hitter; both can happen in one call.
// Returns true only if a team accepted a change, and only then are the actors rebuilt. A missing
// candidate or a refused ChangePlayer leaves that side as it was.
bool Simulator::ChangePlayers(bool pitcherStep, bool batterStep) {
    if (!gameManager_) return false;
    const Match::GameInfo* info = gameInfo();
    const int inning = info ? info->inning() : 0;
    bool changed = false;
    std::vector<Match::ChangeData> changes;
    Match::Team* defense = defenseTeam();
    if (pitcherStep && defense) {
        const Match::Player* reliever = gameManager_->isAllStar() ? Match::GameAct::GetPitcherChange_AllStar(gameManager_)
                                                                  : Match::GameAct::GetPitcherChange(gameManager_);
        const Match::Player* out = pitcher();
        if (reliever && out) {
            const int inCard = reliever->cardTID();
            const int outCard = out->cardTID();
            // The argument order differs between the two uses: ChangePlayer takes the outgoing
            // card first, while the ChangeData entry lists the incoming card first.
            if (defense->ChangePlayer(inning, outCard, inCard)) {
                changes.push_back({inning, inCard, outCard});
                changed = true;
            }
        }
        Send_PlayerChange(defense->fieldType(), changes);
        // Emptied so that the offence's message doesn't repeat the pitcher change.
        changes.clear();
    }
    Match::Team* attack = attackTeam();
    if (batterStep && attack) {
        const Match::Player* hitter = Match::GameAct::GetBatterChange(gameManager_);
        const Match::Player* out = batter();
        if (hitter && out) {
            const int inCard = hitter->cardTID();
            const int outCard = out->cardTID();
            if (attack->ChangePlayer(inning, outCard, inCard)) {
                // These go straight to the recorder rather than through the class's own
                // OnSituation, which would add pitches and reset the ball and strike counts for a
                // substitution.
                GameRecorder::OnSituation(GameSituationType::CHANGE_OUT, out, 0);
                GameRecorder::OnSituation(GameSituationType::CHANGE_IN, hitter, 0);
                changes.push_back({inning, inCard, outCard});
                Send_PlayerChange(attack->fieldType(), changes);
                changed = true;
            }
        }
    }
    if (!changed) return false;
    // The old actors are switched off before the players are created again from the changed
    // line-ups. The defence setup event and the manager's reset follow, once the new ones exist.
    Mechanism::Instance::SetAllActorActive(false, true);
    if (Match::IPlayerManager* players = gameManager_->playerMgr()) {
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    }
    if (auto* events = Mechanism::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
    gameManager_->OnReset();
    return true;
}

// An empty list sends nothing. ChangePlayers relies on this, as it calls here after the pitcher
// step even if no change was made.
void Simulator::Send_PlayerChange(Match::FieldType fieldType, std::vector<Match::ChangeData>& changes) const {
    if (fieldType == Match::FieldType::Max || changes.empty()) return;
    Match::GameKeeper::OnSend_INGAME_PLAYER_CHANGE(fieldType, changes);
}

void Simulator::SimResultLog() const {
    Engine::Debug::LogWarning(Text::Format(" >> {0}!! 타자 = [{1}]", GetLabel(simulationResult), CardName(batter())));
    RunnerLog();
}

// Shows the runners as they stood when the turn began, not where the play left them.
void Simulator::RunnerLog() const {
    Engine::Debug::LogWarning(Text::Format(" >> 1루주자 = [{0}], 2루주자 = [{1}], 3루주자 = [{2}], 타자 = [{3}]",
                                           CardName(runner1B), CardName(runner2B), CardName(runner3B),
                                           CardName(batter())));
}

void Simulator::InningChangeLog() const { Engine::Debug::LogWarning(" >> 이닝 교체 !!"); }
void Simulator::GameEndLog() const { Engine::Debug::LogWarning(" >> 경기 종료 !! "); }

}  // namespace Vesk::Zorb3
