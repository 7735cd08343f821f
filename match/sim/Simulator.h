#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "base/play/MatchDataTypes.h"
#include "base/play/MatchTypes.h"
#include "match/data/GameSituation.h"
#include "match/hub/ChangeData.h"
#include "match/sim/AISimulationDataTBL.h"
#include "tables/card/PlayerStat.h"

#include <array>
#include <string>
#include <vector>

namespace Match {
class GameInfo;
class GameManager;
class Player;
class Team;
}  // namespace Match

namespace Vesk::Zorb3 {

VESK_ENUM(SimulationResult, int, (_NONE, 0), (_BALLS, 1), (_BALLS_HBP, 2), (_BALLS_1POINT, 3),
          (_BALLS_HBP_1POINT, 4), (_STRIKE_OUT, 5), (_HIT, 6), (_HIT_1POINT, 7), (_HIT_2POINT, 8), (_HIT_2BASE, 9),
          (_HIT_2BASE_1POINT, 10), (_HIT_2BASE_2POINT, 11), (_HIT_2BASE_3POINT, 12), (_HIT_3BASE, 13),
          (_HIT_3BASE_1POINT, 14), (_HIT_3BASE_2POINT, 15), (_HIT_3BASE_3POINT, 16), (_OUTFIELD_F_OUT, 17),
          (_OUTFIELD_F_OUT_2BASE_2_3BASE_OUT, 18), (_OUTFIELD_F_OUT_2BASE_2_3BASE, 19),
          (_OUTFIELD_F_OUT_3BASE_2_HOME_OUT, 20), (_OUTFIELD_F_OUT_3BASE_2_HOME_1POINT, 21),
          (_OUTFIELD_F_OUT_23BASE_2_3HOME_1POINT, 22), (_INFIELD_B_OUT, 23), (_INFIELD_B_2OUT, 24),
          (_INFIELD_B_1BASE_2_2BASE_OUT, 25), (_INFIELD_B_OUT_3BASE_2_HOME_1POINT, 26),
          (_INFIELD_B_3BASE_2_HOME_OUT, 27), (_INFIELD_B_2OUT_3BASE_2_HOME_1POINT, 28),
          (_INFIELD_B_2OUT_23BASE_2_3HOME_1POINT, 29), (_INFIELD_B_2OUT_13BASE_2_2HOME_1POINT, 30),
          (_STEAL_12BASE, 31), (_STEAL_12BASE_FAIL, 32), (_STEAL_23BASE, 33), (_STEAL_23BASE_FAIL, 34),
          (_STEAL_3HBASE, 35), (_STEAL_3HBASE_FAIL, 36), (_HOMERUN_1RUNNER, 37), (_HOMERUN_2RUNNER, 38),
          (_HOMERUN_3RUNNER, 39), (_HOMERUN_4RUNNER, 40))

VESK_ENUM(SimulationTurnResult, int, (_NONE, 0), (_CHANGE_PLAYER, 1), (_NEXT_BATTER, 2), (_STEAL_BASE, 3),
          (_SCORE, 4), (_INNING_CHANGE, 5), (_GAME_END, 6))

VESK_ENUM(SimulationRunnerInfo, int, (_NB_RUNNER, 0), (_1B_RUNNER, 1), (_2B_RUNNER, 2), (_3B_RUNNER, 3),
          (_12B_RUNNER, 4), (_23B_RUNNER, 5), (_13B_RUNNER, 6), (_AB_RUNNER, 7))

VESK_ENUM(SimStat_B, int, (B_Contact, 0), (B_Power, 1), (B_Running, 2))
VESK_ENUM(SimStat_P, int, (P_Control, 0), (P_Stuff, 1), (P_Movement, 2), (P_Physical, 3), (P_Mental, 4),
          (P_Speed, 5))
VESK_ENUM(SimStat_D, int, (outF_Defense, 0), (inF_Throw, 1), (outF_Throw, 2), (inF_Defense_5, 3))

// Plays a match without the physical play: each plate appearance, and each steal before it,
// is a draw against table percentages interpolated over statistic gaps; the mechanism's
// runners are told their target bases. A caller that owns a built match drives it: GameStart,
// GameUpdate once per turn, GameFinish after _GAME_END. The match owns every player this
// refers to; the runner fields hold the players on base at the start of the current turn.
class Simulator {
public:
    template <class Index, int N>
    struct Stats {
        float GetStat(Index index) const { return values[static_cast<std::size_t>(index)]; }
        float CalcStat(Index index, float weight) const { return GetStat(index) * weight; }
        std::array<float, N> values{};
    };
    using SimulatorStat_B = Stats<SimStat_B, 3>;
    struct SimulatorStat_P : Stats<SimStat_P, 6> {
        int pitchTID = 0;
    };
    using SimulatorStat_D = Stats<SimStat_D, 4>;
    using E_PLAYER_POSITION = Vesk::Mechanism::E_PLAYER_POSITION;
    using MBaseType = Vesk::Mechanism::MBaseType;

    explicit Simulator(Match::GameManager* gameMgr);
    virtual ~Simulator() = default;

    virtual void GameStart();
    virtual SimulationTurnResult GameUpdate();
    virtual void GameFinish();
    virtual void SetRunnerOut(E_PLAYER_POSITION role);
    virtual void Execute();
    virtual SimulationTurnResult CalcOffence();
    virtual bool CalcPlayerChange();
    virtual void OnSimulationTurnResult_InningChange();
    virtual bool OnStealBase();
    virtual void OnSituation(Match::GameSituationType type, const Match::Player* player, int extra);
    // The order to the mechanism's runner at the role; the runner fields and the batter are
    // the players it concerns.
    virtual void OnRunnerAdvance(E_PLAYER_POSITION role, MBaseType targetBase);

    // Percentages and draws.
    static float LerpByStatGap(AISimulationDataType low, AISimulationDataType high, float gap);
    static float LerpByStatGap(int low, int high, float gap) {
        return LerpByStatGap(static_cast<AISimulationDataType>(low), static_cast<AISimulationDataType>(high), gap);
    }
    static bool Check(int low, int high, float gap);
    static float Draw();
    static float GetStat(const Match::Player* player, PlayerStat stat);

    // One plate appearance's parts.
    void Execute_Out(const SimulatorStat_B& batter, const SimulatorStat_P& pitcher, const SimulatorStat_D& fielders);
    float Execute_BB(float remain, const SimulatorStat_B& batter, const SimulatorStat_P& pitcher);
    void Execute_Hit(const SimulatorStat_B& batter, const SimulatorStat_P& pitcher, const SimulatorStat_D& fielders);
    SimulationResult CalcStealBase() const;

    // Runner plays.
    void On_OUTFIELD_F_OUT(const SimulatorStat_D& fielders);
    void On_INFIELD_B_OUT(const SimulatorStat_D& fielders);
    void OnSingleHitRunnerAdvance(float outfieldThrow, float infieldDefense);
    void OnDoubleHitRunnerAdvance(float outfieldThrow, float infieldDefense);
    void OnTripleHitRunnerAdvance();
    void OnHomeRunRunnerAdvance();
    void OnBaseOnBallsRunnerAdvance();
    void OnHitByPitchRunnerAdvance();

    // Unused probability forms of the inline decisions.
    static bool IsGDP(float runnerRunning, float batterRunning, float infieldThrow);
    static bool IsAdvanceTry(float infieldThrow, float running);
    static bool IsAdvanceSuccess(float infieldThrow, float running);
    static bool IsAdvanceTry2Success(float infieldThrow, float running);
    static bool IsOverrunTry(float running, float contact, float outfieldThrow, float infieldDefense);
    static bool IsOverrunSuccess(float running, float contact, float outfieldThrow, float infieldDefense);
    static bool IsHomeTagAtFlyOut(bool isTry, float gap);
    static bool IsAdvance2Bto3BAtFlyOut(bool isTry, float gap);

    int GetScore() const { return GetScore(simulationResult); }
    static int GetScore(SimulationResult result);
    static std::string GetLabel(SimulationResult result);
    static Match::HitResult GetHitResultBySimuResult(SimulationResult result);
    SimulationRunnerInfo GetBaseOnRunnerState() const;

    // Turn loop.
    void InitBatter();
    void InitDefender(Match::Team* team);
    void ResetTurn();
    SimulationTurnResult CalcAITurnEnd(bool isBattingTurn);
    void Send_PlayerChange(Match::FieldType fieldType, std::vector<Match::ChangeData>& changes) const;
    void SetRunnerOut();
    int CalcPitchCount(Match::GameSituationType type);
    void OnSituation(SimulationResult result);
    void Recording(SimulationResult result);
    void RecoredRuns(int runs);
    void OnSimulationTurnResult_NextBatter();

    void SimResultLog() const;
    void RunnerLog() const;
    void InningChangeLog() const;
    void GameEndLog() const;
    void SimulationLog(SimulationTurnResult) const {}
    void ChangePitcherLog() const {}
    void CalcError(const Match::Team*) const {}

    Match::Player* batter() const;
    Match::Player* pitcher() const;
    Match::Player* catcher() const;
    Match::Team* attackTeam() const;
    Match::Team* defenseTeam() const;
    Match::GameInfo* gameInfo() const;
    Match::GameManager* gameManager() const { return gameManager_; }

    SimulationResult simulationResult = SimulationResult::_NONE;
    SimulationTurnResult turnResult = SimulationTurnResult::_NONE;
    Match::Player* runner1B = nullptr;
    Match::Player* runner2B = nullptr;
    Match::Player* runner3B = nullptr;
    bool isSteal = false;
    std::vector<Match::Player*> outRunnerList;

protected:
    SimulatorStat_B BatterStats() const;
    SimulatorStat_P PitcherStats() const;
    SimulatorStat_D FielderStats() const;
    Match::Player* RolePlayer(E_PLAYER_POSITION role) const;
    int OutsSoFar() const;
    // A runner trying for an extra base on a hit: no try, a failed try or a safe one.
    enum class Extra { NoTry, Out, Safe };
    Extra ExtraBase(const Match::Player* runner, float outfieldThrow, float infieldDefense) const;
    // Sends a runner for the extra base: safe there (true), out, or held at holdBase.
    bool AdvanceWithExtraBase(E_PLAYER_POSITION role, const Match::Player* runner, float outfieldThrow,
                              float infieldDefense, MBaseType tryBase, MBaseType holdBase);
    void CreateActor(Match::Player& player, E_PLAYER_POSITION role, bool left);
    // The computer's reliever and pinch hitter, each step when asked for.
    bool ChangePlayers(bool pitcherStep, bool batterStep);

    Match::GameManager* gameManager_ = nullptr;

private:
    // The last fielders' averages and the fielders they were taken from.
    mutable std::array<const Match::Player*, 8> fieldersOfStats_{};
    mutable SimulatorStat_D fielderStats_;
    mutable bool fielderStatsValid_ = false;
};

}  // namespace Vesk::Zorb3
