/*
 * Settles one plate appearance, or one steal attempt, by percentage rolls instead of playing it
 * out. Execute gathers batter, pitcher and fielder stats, turns stat gaps into percentages through
 * the AI simulation table, and branches to an out, a walk, a hit by pitch or a hit. The branch
 * then sends runners on through OnRunnerAdvance, records outs through SetRunnerOut and leaves the
 * outcome in simulationResult. The runner on each base is read from runner1B, runner2B and
 * runner3B, which must be set before the play and are not updated here. GetScore, GetLabel and
 * GetHitResultBySimuResult translate the outcome afterwards by its numeric value.
 */
#include "match/sim/Simulator.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/GameGlobal.h"

#include <algorithm>

namespace Vesk::Zorb3 {

namespace {

using T = AISimulationDataType;
using Mechanism::E_PLAYER_POSITION;
using Mechanism::MBaseType;

// Relies on the enumerators of one hit type being consecutive, in order of runs. By the table in
// GetLabel, 6 is a plain single, so a base of 6 with n = 2 gives 8, the single that bats in two.
// Inserting a value inside such a group breaks this sum.
SimulationResult Plus(SimulationResult base, int n) {
    return static_cast<SimulationResult>(static_cast<int>(base) + n);
}

// A missing team or an empty position counts with the minimum stat instead of being left out, so
// the divisor stays the number of positions asked for. The list must not be empty.
float Average(const Match::Team* team, std::initializer_list<PlayerPosition> positions, PlayerStat stat) {
    float sum = 0.0f;
    for (PlayerPosition position : positions) sum += Simulator::GetStat(team ? team->GetDefender(position) : nullptr, stat);
    return sum / static_cast<float>(positions.size());
}

}  // namespace

Simulator::Simulator(Match::GameManager* gameMgr) : gameManager_(gameMgr) { outRunnerList.reserve(3); }

// Maps a stat gap onto a percentage. The gap's place between the two default limits, clamped to
// 0..1, picks the point between the two table values. If the limits were -50 and 50, a gap of 25
// would give t = 0.75, and values of 10 and 30 would give 25 percent. The value for low belongs to
// the bottom of the gap range and need not be the smaller one, so the table decides whether a
// bigger gap helps or hurts.
float Simulator::LerpByStatGap(AISimulationDataType low, AISimulationDataType high, float gap) {
    const float t0 = AISimulationDataTBL::GetData(T::APM_DEFAULT_VALUE_MIN);
    const float t1 = AISimulationDataTBL::GetData(T::APM_DEFAULT_VALUE_MAX);
    float t;
    if (t1 == t0) {
        // An empty range would divide by zero: the gap is past it or not.
        t = gap >= t1 ? 1.0f : 0.0f;
    } else {
        t = Engine::Mathf::Clamp01((gap - t0) / (t1 - t0));
    }
    const float lo = AISimulationDataTBL::GetData(low);
    const float hi = AISimulationDataTBL::GetData(high);
    // Callers subtract these percentages from a shared draw one after another. A negative share
    // would enlarge the remainder and shift every outcome after it, hence the floor at 0.
    return std::max(0.0f, lo + (hi - lo) * t);
}

// One percent roll against the interpolated chance. The numbers are table entries passed as a low
// and high pair; a decision with a try and a success uses two neighbouring pairs, such as 10, 11
// and then 12, 13.
bool Simulator::Check(int low, int high, float gap) {
    return Match::MatchUtility::CheckRandomPer100(LerpByStatGap(low, high, gap));
}

float Simulator::Draw() { return Engine::Random::Range(0.0f, 100.0f); }

// Falls back to the minimum stat for a null player or one without attributes. The lookups below
// may therefore return null, and the formulas still get a number on the stat scale.
float Simulator::GetStat(const Match::Player* player, PlayerStat stat) {
    const Match::PlayerAttribute* attr = player ? player->playerAttribute() : nullptr;
    return attr ? attr->GetStat(stat) : GameGlobal::Inst().minStatusLimit();
}

Match::Team* Simulator::attackTeam() const { return gameManager_ ? gameManager_->attackTeam() : nullptr; }
Match::Team* Simulator::defenseTeam() const { return gameManager_ ? gameManager_->defenseTeam() : nullptr; }
Match::GameInfo* Simulator::gameInfo() const { return gameManager_ ? gameManager_->gameInfo() : nullptr; }

Match::Player* Simulator::batter() const {
    const Match::Team* team = attackTeam();
    return team ? team->curBatter() : nullptr;
}

Match::Player* Simulator::pitcher() const {
    const Match::Team* team = defenseTeam();
    return team ? team->GetDefender(PlayerPosition::P) : nullptr;
}

Match::Player* Simulator::catcher() const {
    const Match::Team* team = defenseTeam();
    return team ? team->GetDefender(PlayerPosition::C) : nullptr;
}

// Outs on record in the game info, 0 without one. Outs made by the play being simulated are in
// outRunnerList and are not added to this count here, so a check for the third out during a play
// has to add the two.
int Simulator::OutsSoFar() const {
    const Match::GameInfo* info = gameInfo();
    return info ? info->outCount() : 0;
}

Simulator::SimulatorStat_B Simulator::BatterStats() const {
    const Match::Player* b = batter();
    SimulatorStat_B stats;
    stats.values = {GetStat(b, PlayerStat::B_Contact), GetStat(b, PlayerStat::B_Power), GetStat(b, PlayerStat::B_Running)};
    return stats;
}

// The pitch is picked at random on each call, so two calls can differ in pitch, movement and
// speed. Execute calls this once and hands the same stats to every branch.
Simulator::SimulatorStat_P Simulator::PitcherStats() const {
    const Match::Player* p = pitcher();
    SimulatorStat_P stats;
    const Match::PlayerAttribute* attr = p ? p->playerAttribute() : nullptr;
    // Without attributes the pitch id, movement and speed are 0, while the other values fall back
    // to the minimum stat.
    stats.pitchTID = attr ? attr->GetRandomPitchTID() : 0;
    const float movement = attr ? attr->GetPitchStat(stats.pitchTID, static_cast<PitchStatType>(2)) : 0.0f;
    const float speed = attr ? attr->GetPitchStat(stats.pitchTID, static_cast<PitchStatType>(4)) : 0.0f;
    stats.values = {GetStat(p, PlayerStat::P_Control), GetStat(p, PlayerStat::P_Stuff), movement,
                    GetStat(p, PlayerStat::P_Physical), GetStat(p, PlayerStat::P_Mental), speed};
    return stats;
}

Simulator::SimulatorStat_D Simulator::FielderStats() const {
    const Match::Team* d = defenseTeam();
    using P = PlayerPosition;
    // The same eight fielders give the same averages: worked out again only when one changed.
    std::array<const Match::Player*, 8> fielders{};
    if (d) {
        constexpr P positions[] = {P::C, P::FB, P::SB, P::TB, P::SS, P::LF, P::CF, P::RF};
        for (std::size_t i = 0; i < fielders.size(); ++i) fielders[i] = d->GetDefender(positions[i]);
    }
    // The key is ordered by position, so two fielders swapping places also forces a new
    // calculation. It compares pointers and not stats, which relies on a fielder's stats staying
    // put while he holds his position. The flag is needed because eight nulls, as with no
    // defending team, are a valid key too. The pitcher is not in the key as none of the averages
    // uses him.
    if (fielderStatsValid_ && fielders == fieldersOfStats_) return fielderStats_;
    SimulatorStat_D stats;
    // The groups differ on purpose of use: infield throwing averages short, second and third,
    // while infield defense also takes in catcher and first base.
    stats.values = {Average(d, {P::LF, P::CF, P::RF}, PlayerStat::B_Defense),
                    Average(d, {P::SS, P::SB, P::TB}, PlayerStat::B_Throw),
                    Average(d, {P::LF, P::CF, P::RF}, PlayerStat::B_Throw),
                    Average(d, {P::C, P::FB, P::SB, P::SS, P::TB}, PlayerStat::B_Defense)};
    fieldersOfStats_ = fielders;
    fielderStats_ = stats;
    fielderStatsValid_ = true;
    return stats;
}

// Starts from the runners on base and an empty outRunnerList: outs are appended without clearing,
// and OnSingleHitRunnerAdvance counts every entry as an out of this play.
void Simulator::Execute() {
    const SimulatorStat_B b = BatterStats();
    const SimulatorStat_P p = PitcherStats();
    const SimulatorStat_D d = FielderStats();
    // The weights of each side add up to 1, which keeps batting and pitching on the same scale and
    // their difference comparable with the gap limits in LerpByStatGap. Changing one weight means
    // rebalancing the others.
    const float batting = b.CalcStat(SimStat_B::B_Contact, 0.7f) + b.CalcStat(SimStat_B::B_Power, 0.3f);
    const float pitching = p.CalcStat(SimStat_P::P_Control, 0.6f) + p.CalcStat(SimStat_P::P_Stuff, 0.3f) +
                           p.CalcStat(SimStat_P::P_Mental, 0.1f);
    const float outPer = LerpByStatGap(T::APM_OUT_PER_MIN, T::APM_OUT_PER_MAX, batting - pitching);
    // One draw is shared by out, walk and hit by pitch, each taking the next slice of 0..100. With
    // an out chance of 65 and a walk chance of 8, a draw of 72 is no out, and the remainder 72 -
    // 65 = 7 is below 8, so it is a walk.
    const float r = Draw();
    if (r < outPer) {
        Execute_Out(b, p, d);
        return;
    }
    // A negative return means that the walk or the hit by pitch has already settled the play. Any
    // other remainder means a hit, whose kind is decided by a new draw.
    if (Execute_BB(r - outPer, b, p) < 0.0f) return;
    Execute_Hit(b, p, d);
}

// Records the batter as out first, then chooses strikeout, ground ball or fly ball from a single
// draw. The plain result is set before the runners are handled, and the handlers replace it just
// for the outcomes that have a result of their own.
void Simulator::Execute_Out(const SimulatorStat_B& b, const SimulatorStat_P& p, const SimulatorStat_D& d) {
    SetRunnerOut(E_PLAYER_POSITION::ePP_BATTER);
    const float strikeOut = LerpByStatGap(T::APM_OUT_K_PER_MIN, T::APM_OUT_K_PER_MAX,
                                          b.GetStat(SimStat_B::B_Contact) -
                                              (p.CalcStat(SimStat_P::P_Control, 0.7f) + p.CalcStat(SimStat_P::P_Stuff, 0.3f)));
    const float r = Draw();
    if (r < strikeOut) {
        simulationResult = SimulationResult::_STRIKE_OUT;
        return;
    }
    const float infield = LerpByStatGap(
        T::APM_OUT_I_PER_MIN, T::APM_OUT_I_PER_MAX,
        (b.CalcStat(SimStat_B::B_Contact, 0.3f) + b.CalcStat(SimStat_B::B_Power, 0.7f)) -
            (p.CalcStat(SimStat_P::P_Control, 0.3f) + p.CalcStat(SimStat_P::P_Stuff, 0.7f)));
    const bool ground = r - strikeOut < infield;
    simulationResult = ground ? SimulationResult::_INFIELD_B_OUT : SimulationResult::_OUTFIELD_F_OUT;
    // With two outs already, the batter is the third. The inning is over, so no runner may move,
    // score or be put out as well.
    if (OutsSoFar() == 2) return;
    if (ground) {
        On_INFIELD_B_OUT(d);
    } else {
        On_OUTFIELD_F_OUT(d);
    }
}

// Takes what is left of Execute's draw and returns -1 once the play is settled. Otherwise it
// returns the rest, which cannot be negative because both comparisons have already failed, so the
// sign is enough to tell the cases apart.
float Simulator::Execute_BB(float remain, const SimulatorStat_B& b, const SimulatorStat_P& p) {
    const float control = p.GetStat(SimStat_P::P_Control);
    const float walk = LerpByStatGap(T::APM_BB_PER_MIN, T::APM_BB_PER_MAX, control - b.GetStat(SimStat_B::B_Contact));
    if (remain < walk) {
        OnBaseOnBallsRunnerAdvance();
        return -1.0f;
    }
    const GameGlobal& global = GameGlobal::Inst();
    const float lo = AISimulationDataTBL::GetData(T::APM_HB_PER_MIN);
    const float hi = AISimulationDataTBL::GetData(T::APM_HB_PER_MAX);
    // The worse the control, the nearer the high end.
    const float hitByPitch =
        Match::MatchUtility::LerpByStat(lo, hi, global.minStatusLimit() + global.maxStatusLimit() - control);
    if (remain - walk < hitByPitch) {
        OnHitByPitchRunnerAdvance();
        return -1.0f;
    }
    return remain - walk - hitByPitch;
}

// Splits a fresh draw in the order home run, double, triple, and leaves the rest to the single.
// With a home run chance of 10 and a double chance of 25, a draw of 30 leaves 20 and is a double.
// Raising any of the three chances therefore comes out of the singles.
void Simulator::Execute_Hit(const SimulatorStat_B& b, const SimulatorStat_P& p, const SimulatorStat_D& d) {
    const float r = Draw();
    const float contact = b.GetStat(SimStat_B::B_Contact);
    const float homeRun = LerpByStatGap(T::APM_HIT_HR_PER_MIN, T::APM_HIT_HR_PER_MAX,
                                        (p.CalcStat(SimStat_P::P_Control, 0.2f) + p.CalcStat(SimStat_P::P_Stuff, 0.8f)) -
                                            (b.CalcStat(SimStat_B::B_Power, 0.9f) + contact * 0.1f));
    if (r < homeRun) {
        OnHomeRunRunnerAdvance();
        return;
    }
    const float outThrow = d.GetStat(SimStat_D::outF_Throw);
    const float inDefense = d.GetStat(SimStat_D::inF_Defense_5);
    const float doubleHit = LerpByStatGap(
        T::APM_HIT_2B_PER_MIN, T::APM_HIT_2B_PER_MAX,
        (p.CalcStat(SimStat_P::P_Control, 0.3f) + p.CalcStat(SimStat_P::P_Stuff, 0.7f)) -
            (b.CalcStat(SimStat_B::B_Power, 0.3f) + contact * 0.3f + b.CalcStat(SimStat_B::B_Running, 0.4f)));
    if (r - homeRun < doubleHit) {
        OnDoubleHitRunnerAdvance(outThrow, inDefense);
        return;
    }
    const float triple = LerpByStatGap(T::APM_HIT_3B_PER_MIN, T::APM_HIT_3B_PER_MAX,
                                       (outThrow * 0.8f + inDefense * 0.2f) -
                                           (contact * 0.2f + b.CalcStat(SimStat_B::B_Running, 0.8f)));
    if (r - homeRun - doubleHit < triple) {
        OnTripleHitRunnerAdvance();
        return;
    }
    OnSingleHitRunnerAdvance(outThrow, inDefense);
}

Match::Player* Simulator::RolePlayer(E_PLAYER_POSITION role) const {
    switch (role) {
        case E_PLAYER_POSITION::ePP_BATTER: return batter();
        case E_PLAYER_POSITION::ePP_RUNNER_1B: return runner1B;
        case E_PLAYER_POSITION::ePP_RUNNER_2B: return runner2B;
        case E_PLAYER_POSITION::ePP_RUNNER_3B: return runner3B;
        default: return nullptr;
    }
}

// Needs a player in the role and an actor that carries a RunnerAI. If either is missing, it logs a
// warning, removes the runner of that role and reports nothing back, so callers still count the
// advance and any run. The base fields stay as they were, which lets later steps of the same play
// test the bases as they stood at its start.
void Simulator::OnRunnerAdvance(E_PLAYER_POSITION role, MBaseType targetBase) {
    Mechanism::Actor* actor = RolePlayer(role) ? Mechanism::Instance::GetActor(role) : nullptr;
    auto runner = actor ? std::dynamic_pointer_cast<Mechanism::RunnerAI>(actor->aiRunner) : nullptr;
    if (runner) {
        runner->SetTargetBase(targetBase, true);
        return;
    }
    Engine::Debug::LogWarning("주자가 없다??? " + EnumName(role));
    Mechanism::Instance::DestroyRunner(role);
}

// Puts the player on the out list without moving his actor. A role with no player adds no entry,
// so the size of the list is the number of players put out.
void Simulator::SetRunnerOut(E_PLAYER_POSITION role) {
    switch (role) {
        case E_PLAYER_POSITION::ePP_BATTER:
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            if (Match::Player* player = RolePlayer(role)) outRunnerList.push_back(player);
            break;
        default: break;
    }
}

// Moves just the runners who are forced, stopping at the first open base. With men on first and
// third, the batter and the first runner move up while the man on third stays. A run comes in
// solely with the bases loaded.
void Simulator::OnBaseOnBallsRunnerAdvance() {
    simulationResult = SimulationResult::_BALLS;
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_BATTER, MBaseType::Base1);
    if (!runner1B) return;
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_1B, MBaseType::Base2);
    if (!runner2B) return;
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_2B, MBaseType::Base3);
    if (!runner3B) return;
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_3B, MBaseType::BaseH);
    simulationResult = SimulationResult::_BALLS_1POINT;
}

// Runners move exactly as on a walk. That call leaves one of two results, with or without a run,
// and each is swapped for its hit-by-pitch counterpart.
void Simulator::OnHitByPitchRunnerAdvance() {
    OnBaseOnBallsRunnerAdvance();
    simulationResult = simulationResult == SimulationResult::_BALLS_1POINT ? SimulationResult::_BALLS_HBP_1POINT
                                                                           : SimulationResult::_BALLS_HBP;
}

void Simulator::OnHomeRunRunnerAdvance() {
    int runners = 0;
    const std::pair<Match::Player*, E_PLAYER_POSITION> onBase[] = {{runner3B, E_PLAYER_POSITION::ePP_RUNNER_3B},
                                                                   {runner2B, E_PLAYER_POSITION::ePP_RUNNER_2B},
                                                                   {runner1B, E_PLAYER_POSITION::ePP_RUNNER_1B}};
    for (const auto& [player, role] : onBase) {
        if (!player) continue;
        OnRunnerAdvance(role, MBaseType::BaseH);
        ++runners;
    }
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_BATTER, MBaseType::BaseH);
    // The base value is the solo home run, so the batter's own run is already in it and the sum
    // covers runners alone. Men on first and third add 2, which is the three-run homer.
    simulationResult = Plus(SimulationResult::_HOMERUN_1RUNNER, runners);
}

// Every runner scores without a roll, so fielding stats affect whether a triple happens but not
// what follows it.
void Simulator::OnTripleHitRunnerAdvance() {
    int runners = 0;
    const std::pair<Match::Player*, E_PLAYER_POSITION> onBase[] = {{runner3B, E_PLAYER_POSITION::ePP_RUNNER_3B},
                                                                   {runner2B, E_PLAYER_POSITION::ePP_RUNNER_2B},
                                                                   {runner1B, E_PLAYER_POSITION::ePP_RUNNER_1B}};
    for (const auto& [player, role] : onBase) {
        if (!player) continue;
        OnRunnerAdvance(role, MBaseType::BaseH);
        ++runners;
    }
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_BATTER, MBaseType::Base3);
    simulationResult = Plus(SimulationResult::_HIT_3BASE, runners);
}

// Two separate rolls, first whether the runner goes and then whether he makes it. The batter's
// contact counts in both, with less weight in the second, where running and outfield throwing
// weigh more.
Simulator::Extra Simulator::ExtraBase(const Match::Player* runner, float outfieldThrow, float infieldDefense) const {
    const float running = GetStat(runner, PlayerStat::B_Running);
    const float contact = GetStat(batter(), PlayerStat::B_Contact);
    if (!IsOverrunTry(running, contact, outfieldThrow, infieldDefense)) return Extra::NoTry;
    return IsOverrunSuccess(running, contact, outfieldThrow, infieldDefense) ? Extra::Safe : Extra::Out;
}

// True means that the runner reached tryBase, not that he scored. The caller adds a run just where
// tryBase is home.
bool Simulator::AdvanceWithExtraBase(E_PLAYER_POSITION role, const Match::Player* runner, float outfieldThrow,
                                     float infieldDefense, MBaseType tryBase, MBaseType holdBase) {
    switch (ExtraBase(runner, outfieldThrow, infieldDefense)) {
        case Extra::Safe: OnRunnerAdvance(role, tryBase); return true;
        case Extra::Out: SetRunnerOut(role); return false;
        case Extra::NoTry: OnRunnerAdvance(role, holdBase); return false;
    }
    return false;
}

void Simulator::OnDoubleHitRunnerAdvance(float outfieldThrow, float infieldDefense) {
    int scored = 0;
    if (runner3B) {
        OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_3B, MBaseType::BaseH);
        ++scored;
    }
    if (runner2B) {
        OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_2B, MBaseType::BaseH);
        ++scored;
    }
    // The runners from second and third score without a roll. The one from first tries for home
    // and otherwise stops at third, leaving second to the batter.
    if (runner1B) {
        if (AdvanceWithExtraBase(E_PLAYER_POSITION::ePP_RUNNER_1B, runner1B, outfieldThrow, infieldDefense,
                                 MBaseType::BaseH, MBaseType::Base3))
            ++scored;
    }
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_BATTER, MBaseType::Base2);
    simulationResult = Plus(SimulationResult::_HIT_2BASE, scored);
}

void Simulator::OnSingleHitRunnerAdvance(float outfieldThrow, float infieldDefense) {
    int scored = 0;
    if (runner3B) {
        OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_3B, MBaseType::BaseH);
        ++scored;
    }
    if (runner2B) {
        if (AdvanceWithExtraBase(E_PLAYER_POSITION::ePP_RUNNER_2B, runner2B, outfieldThrow, infieldDefense,
                                 MBaseType::BaseH, MBaseType::Base3))
            ++scored;
    }
    // The runner from second may just have been thrown out at home. With two outs before the play
    // that makes 2 + 1 = 3, the inning is over and the man on first must not be moved.
    if (runner1B && OutsSoFar() + static_cast<int>(outRunnerList.size()) < 3) {
        // With second empty at the start, the runner from first can try for third. His gain is not
        // counted since third base is no run.
        if (!runner2B) {
            AdvanceWithExtraBase(E_PLAYER_POSITION::ePP_RUNNER_1B, runner1B, outfieldThrow, infieldDefense,
                                 MBaseType::Base3, MBaseType::Base2);
        } else {
            // The batter takes first, so the runner there is forced on, whether the runner
            // ahead of him went for home or stopped at third.
            OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_1B, MBaseType::Base2);
        }
    }
    OnRunnerAdvance(E_PLAYER_POSITION::ePP_BATTER, MBaseType::Base1);
    simulationResult = Plus(SimulationResult::_HIT, scored);
}

// Reached with fewer than two outs. Just the lead runner, on third or else on second, can tag up:
// if the man on third stays, the one on second is not considered. A runner who stays leaves the
// plain fly out set by Execute_Out. The first argument of the two helpers selects the roll, true
// for trying and false for making it.
void Simulator::On_OUTFIELD_F_OUT(const SimulatorStat_D& d) {
    const float outThrow = d.GetStat(SimStat_D::outF_Throw);
    if (runner3B) {
        const float g = outThrow - GetStat(runner3B, PlayerStat::B_Running);
        if (!IsHomeTagAtFlyOut(true, g)) return;
        if (IsHomeTagAtFlyOut(false, g)) {
            OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_3B, MBaseType::BaseH);
            simulationResult = SimulationResult::_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT;
        } else {
            SetRunnerOut(E_PLAYER_POSITION::ePP_RUNNER_3B);
            simulationResult = SimulationResult::_OUTFIELD_F_OUT_3BASE_2_HOME_OUT;
        }
        return;
    }
    if (!runner2B) return;
    const float g = outThrow - GetStat(runner2B, PlayerStat::B_Running);
    if (!IsAdvance2Bto3BAtFlyOut(true, g)) return;
    if (IsAdvance2Bto3BAtFlyOut(false, g)) {
        OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_2B, MBaseType::Base3);
        simulationResult = SimulationResult::_OUTFIELD_F_OUT_2BASE_2_3BASE;
    } else {
        SetRunnerOut(E_PLAYER_POSITION::ePP_RUNNER_2B);
        simulationResult = SimulationResult::_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT;
    }
}

// Reached with fewer than two outs and with the batter already on the out list. The state of the
// bases selects the case, and cases that set no result keep the plain ground out. Stats of empty
// bases fall back to the minimum, so the rolls work without a runner.
void Simulator::On_INFIELD_B_OUT(const SimulatorStat_D& d) {
    const float inThrow = d.GetStat(SimStat_D::inF_Throw);
    const float batterRun = GetStat(batter(), PlayerStat::B_Running);
    const float run1 = GetStat(runner1B, PlayerStat::B_Running);
    const float run2 = GetStat(runner2B, PlayerStat::B_Running);
    const float run3 = GetStat(runner3B, PlayerStat::B_Running);
    // All four draws are made whatever the runners, so the random sequence does not depend on them.
    const bool c = IsGDP(run1, batterRun, inThrow);
    const bool dHome = IsGDP(run3, batterRun, inThrow);
    const bool e = IsAdvanceTry2Success(inThrow, run2);
    const bool f = IsAdvanceTry2Success(inThrow, run3);
    // Outs are 0 or 1 here, so this tells whether a double play leaves the inning alive. From one
    // out, batter and runner make 1 + 2 = 3, and a man crossing home brings no run.
    const bool noOut = OutsSoFar() == 0;
    using R = SimulationResult;
    auto to = [this](E_PLAYER_POSITION role, MBaseType base) { OnRunnerAdvance(role, base); };
    constexpr auto R1 = E_PLAYER_POSITION::ePP_RUNNER_1B;
    constexpr auto R2 = E_PLAYER_POSITION::ePP_RUNNER_2B;
    constexpr auto R3 = E_PLAYER_POSITION::ePP_RUNNER_3B;

    switch (GetBaseOnRunnerState()) {
        case SimulationRunnerInfo::_1B_RUNNER:
            if (c) {
                SetRunnerOut(R1);
                simulationResult = R::_INFIELD_B_2OUT;
            } else {
                to(R1, MBaseType::Base2);
            }
            break;
        case SimulationRunnerInfo::_2B_RUNNER:
            if (e) to(R2, MBaseType::Base3);
            break;
        case SimulationRunnerInfo::_3B_RUNNER:
            if (f) {
                to(R3, MBaseType::BaseH);
                simulationResult = R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT;
            }
            break;
        case SimulationRunnerInfo::_12B_RUNNER:
            if (c) SetRunnerOut(R1); else to(R1, MBaseType::Base2);
            // The runner on second is forced whether or not the man behind him is put out, so he
            // moves up in both outcomes.
            to(R2, MBaseType::Base3);
            if (c) simulationResult = R::_INFIELD_B_2OUT;
            break;
        case SimulationRunnerInfo::_23B_RUNNER:
            // The two move together on the roll of the man on third; if he holds, second has
            // nowhere to go.
            if (f) {
                to(R2, MBaseType::Base3);
                to(R3, MBaseType::BaseH);
                simulationResult = R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT;
            }
            break;
        case SimulationRunnerInfo::_13B_RUNNER:
            if (c) {
                SetRunnerOut(R1);
                simulationResult = R::_INFIELD_B_2OUT;
                if (noOut) {
                    to(R3, MBaseType::BaseH);
                    simulationResult = R::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT;
                }
            } else {
                to(R1, MBaseType::Base2);
                to(R3, MBaseType::BaseH);
                simulationResult = R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT;
            }
            break;
        case SimulationRunnerInfo::_AB_RUNNER:
            // The play at home is tested before the one on the first runner. It puts out the
            // batter and the man from third, so the other two move up and no run scores.
            if (dHome) {
                to(R1, MBaseType::Base2);
                to(R2, MBaseType::Base3);
                SetRunnerOut(R3);
                simulationResult = R::_INFIELD_B_2OUT;
            } else if (c) {
                SetRunnerOut(R1);
                to(R2, MBaseType::Base3);
                to(R3, MBaseType::BaseH);
                simulationResult = noOut ? R::_INFIELD_B_2OUT_3BASE_2_HOME_1POINT : R::_INFIELD_B_2OUT;
            } else {
                to(R1, MBaseType::Base2);
                to(R2, MBaseType::Base3);
                to(R3, MBaseType::BaseH);
                simulationResult = R::_INFIELD_B_OUT_3BASE_2_HOME_1POINT;
            }
            break;
        case SimulationRunnerInfo::_NB_RUNNER: break;
    }
}

// Decides the steal without moving anyone; OnStealBase applies it. At most one runner goes, and a
// runner directly behind an occupied base stays. With men on first and third, the man on first may
// still go for second if the other does not try for home.
SimulationResult Simulator::CalcStealBase() const {
    const float x = GetStat(catcher(), PlayerStat::B_Throw);
    auto gap = [x](const Match::Player* runner) { return x - GetStat(runner, PlayerStat::B_Running); };
    if (runner3B) {
        const float g = gap(runner3B);
        if (Check(44, 45, g)) return Check(46, 47, g) ? SimulationResult::_STEAL_3HBASE : SimulationResult::_STEAL_3HBASE_FAIL;
    }
    if (runner2B) {
        // When third is occupied its runner has just declined to go, so the man on second is
        // blocked. The return below also holds a man on first, whose next base is taken.
        if (!runner3B) {
            const float g = gap(runner2B);
            if (Check(40, 41, g))
                return Check(42, 43, g) ? SimulationResult::_STEAL_23BASE : SimulationResult::_STEAL_23BASE_FAIL;
        }
        return SimulationResult::_NONE;
    }
    if (runner1B) {
        const float g = gap(runner1B);
        if (Check(36, 37, g)) return Check(38, 39, g) ? SimulationResult::_STEAL_12BASE : SimulationResult::_STEAL_12BASE_FAIL;
    }
    return SimulationResult::_NONE;
}

// True means an attempt was made, successful or not. Without one, simulationResult is left at
// _NONE, replacing the result of an earlier play.
bool Simulator::OnStealBase() {
    simulationResult = CalcStealBase();
    using R = SimulationResult;
    switch (simulationResult) {
        case R::_STEAL_12BASE: OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_1B, MBaseType::Base2); return true;
        case R::_STEAL_23BASE: OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_2B, MBaseType::Base3); return true;
        case R::_STEAL_3HBASE: OnRunnerAdvance(E_PLAYER_POSITION::ePP_RUNNER_3B, MBaseType::BaseH); return true;
        case R::_STEAL_12BASE_FAIL: SetRunnerOut(E_PLAYER_POSITION::ePP_RUNNER_1B); return true;
        case R::_STEAL_23BASE_FAIL: SetRunnerOut(E_PLAYER_POSITION::ePP_RUNNER_2B); return true;
        case R::_STEAL_3HBASE_FAIL: SetRunnerOut(E_PLAYER_POSITION::ePP_RUNNER_3B); return true;
        default: return false;
    }
}

// The gap is running minus throwing, the reverse of the advance checks below, so the table pair
// must be ordered to suit. A batter at 70, a runner at 50 and a throw of 60 give 28 + 30 - 60 =
// -2.
bool Simulator::IsGDP(float runnerRunning, float batterRunning, float infieldThrow) {
    return Check(8, 9, 0.4f * batterRunning + 0.6f * runnerRunning - infieldThrow);
}
bool Simulator::IsAdvanceTry(float infieldThrow, float running) { return Check(10, 11, infieldThrow - running); }
bool Simulator::IsAdvanceSuccess(float infieldThrow, float running) { return Check(12, 13, infieldThrow - running); }
// The second roll is made just when the first succeeds, so a call uses one or two rolls.
bool Simulator::IsAdvanceTry2Success(float infieldThrow, float running) {
    return IsAdvanceTry(infieldThrow, running) && IsAdvanceSuccess(infieldThrow, running);
}
bool Simulator::IsOverrunTry(float running, float contact, float outfieldThrow, float infieldDefense) {
    return Check(32, 33, (0.6f * running + 0.4f * contact) - (0.6f * outfieldThrow + 0.4f * infieldDefense));
}
bool Simulator::IsOverrunSuccess(float running, float contact, float outfieldThrow, float infieldDefense) {
    return Check(34, 35, (0.8f * running + 0.2f * contact) - (0.8f * outfieldThrow + 0.2f * infieldDefense));
}
bool Simulator::IsHomeTagAtFlyOut(bool isTry, float gap) { return isTry ? Check(18, 19, gap) : Check(20, 21, gap); }
bool Simulator::IsAdvance2Bto3BAtFlyOut(bool isTry, float gap) {
    return isTry ? Check(14, 15, gap) : Check(16, 17, gap);
}

// Packs the bases into bits, 1 for first, 2 for second and 4 for third, and uses the sum as an
// index. Men on first and third give 1 + 4 = 5, the _13B_RUNNER entry. The table must stay in mask
// order, in which first and second together (3) come before third alone (4).
SimulationRunnerInfo Simulator::GetBaseOnRunnerState() const {
    const int mask = (runner1B ? 1 : 0) | (runner2B ? 2 : 0) | (runner3B ? 4 : 0);
    constexpr SimulationRunnerInfo byMask[] = {
        SimulationRunnerInfo::_NB_RUNNER,  SimulationRunnerInfo::_1B_RUNNER,  SimulationRunnerInfo::_2B_RUNNER,
        SimulationRunnerInfo::_12B_RUNNER, SimulationRunnerInfo::_3B_RUNNER,  SimulationRunnerInfo::_13B_RUNNER,
        SimulationRunnerInfo::_23B_RUNNER, SimulationRunnerInfo::_AB_RUNNER};
    return byMask[mask];
}

// Runs by numeric result value, 0 outside 1..40. The position in the table is the enum value, so a
// new or moved enumerator needs the same change here, in GetLabel and in the ranges of
// GetHitResultBySimuResult.
int Simulator::GetScore(SimulationResult result) {
    static constexpr int runs[41] = {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 0,
                                     1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 4};
    const int n = static_cast<int>(result);
    return n >= 1 && n <= 40 ? runs[n] : 0;
}

// Display text by numeric value. Values outside 0..40 give an empty string, as do the entries that
// have no text.
std::string Simulator::GetLabel(SimulationResult result) {
    static const char* const labels[41] = {
        "", "볼넷", "", "볼넷 밀어내기 1타점", "", "삼진 아웃", "안타", "1타점 안타", "2타점 안타", "2루타",
        "1타점 2루타", "2타점 2루타", "3타점 2루타", "3루타", "1타점 3루타", "2타점 3루타", "3타점 3루타",
        "외야 플라이 아웃", "외야 플라이 아웃 2루 주자 3루에서 아웃", "외야 플라이 아웃 2루 주자 진루",
        "외야 플라이 아웃 3루 주자 홈에서 아웃", "외야 플라이 아웃 3루 주자 진루 1타점",
        "외야 플라이 아웃 2,3루 주자 진루 1타점", "내야 땅볼 아웃", "내야 땅볼 병살타",
        "내야 땅볼 진루 1루 주자 2루에서 아웃", "내야 땅볼 아웃 3루 주자 진루 1타점",
        "내야 땅볼 진루 3루 주자 홈에서 아웃", "내야 땅볼 병살타 3루 주자 1득점",
        "내야 땅볼 병살타 2,3루 주자 진루 1타점", "내야 땅볼 병살타 1,3루 주자 진루 1타점", "2루 도루 성공",
        "2루 도루 실패", "3루 도루 성공", "3루 도루 실패", "홈스틸 성공", "홈스틸 실패", "솔로홈런", "투런홈런",
        "쓰리런홈런", "만루홈런"};
    const int n = static_cast<int>(result);
    return n >= 0 && n <= 40 ? labels[n] : "";
}

// Folds the results into the coarser hit types. Singles, doubles and triples (6 to 16) all become
// GroundBall. Fly and ground outs split by whether a run scored: 17 to 20 bring none and are
// FlyOut, while 21 and 22 bring one and are SacrificeFly. Steals, 31 to 36, have no hit type and
// end in None.
Match::HitResult Simulator::GetHitResultBySimuResult(SimulationResult result) {
    using H = Match::HitResult;
    const int n = static_cast<int>(result);
    if (n == 1 || n == 3) return H::Balls;
    if (n == 5) return H::StrikeOut;
    if (n >= 6 && n <= 16) return H::GroundBall;
    if (n >= 17 && n <= 20) return H::FlyOut;
    if (n == 21 || n == 22) return H::SacrificeFly;
    if (n == 23 || n == 24 || n == 25 || n == 27) return H::BuntOut;
    if (n == 26 || (n >= 28 && n <= 30)) return H::SacrificeBunt;
    if (n >= 37 && n <= 40) return H::Homerun;
    return H::None;
}

}  // namespace Vesk::Zorb3
