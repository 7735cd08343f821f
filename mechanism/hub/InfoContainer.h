/*
 * Holds the facts of the play in progress as plain public fields, with inline setters that
 * overwrite one field each and check nothing. Readers can take the fields directly, as PlayQueries
 * does with isFoul, so a value stays until the next write. The hub makes a new container in
 * Assemble and drops it in Destroy, so the initial values below are the state in which each match
 * starts. The three arrays near the end share the StealType index, one slot for each base a runner
 * can steal from.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/play/BattedBallEnums.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <array>

namespace Vesk::Mechanism {

VESK_ENUM(MControlType, int, (None, 0), (Player, 1), (AI, 2), (Server, 3), (Replay_Recording, 4),
          (Replay_Playing, 5), (Max, 6))

VESK_ENUM(HitResult, int, (None, 0), (Strike, 1), (Ball, 2), (HitByPitch, 3), (Balls, 4), (StrikeOut, 5),
          (FlyOut, 6), (BuntOut, 7), (SacrificeFly, 8), (SacrificeBunt, 9), (GroundBall, 10), (GroundDouble, 11),
          (Homerun, 12), (Foul, 13), (NotOut, 14))

VESK_ENUM(TurnResult, int, (Strike, 0), (StrikeOut, 1), (Out, 2), (Safe, 3), (Foul, 4), (Ball, 5),
          (BaseOnBalls, 6), (HitByPitch, 7), (GroundRuleDouble, 8), (IntentionalWalk, 9), (SoloHomerun, 10),
          (TwoRunHomerun, 11), (ThreeRunHomerun, 12), (Grandslam, 13), (NicePlay, 14), (Max, 15))

VESK_ENUM(InningType, int, (Top, 0), (Bottom, 1), (Max, 2))

// Index of the per-runner arrays: the runner's start base minus one.
VESK_ENUM(StealType, int, (Base1ToBase2, 0), (Base2ToBase3, 1), (Base3ToBaseH, 2), (Max, 3))

// The situation board of one match: the latest count, control, pitch, hit and runner flags that
// the fielders, runners and umpires read. A passive record owned by the hub; writers overwrite.
class InfoContainer {
public:
    void SetStrikeZoneCenter(Engine::Vector3 v) { strikeZoneCenter = v; }
    void SetStrikeZoneSize(Engine::Rect r) { strikeZoneSize = r; }
    void SetStrikezoneType(strikezoneArea area) { strikezoneType = area; }
    void SetDefenseControlType(MControlType t) { DefenseControlType = t; }
    void SetOffenseControlType(MControlType t) { OffenseControlType = t; }
    void SetStadiumTID(int id) { stadiumTID = id; }
    void SetHomeDugOut1B(bool value) { isHomeDugOut1B = value; }
    void SetPitchBallReachTime(float time) { pitchBallReachTime = time; }
    void SetSwingType(batter_swing type) { swingType = type; }
    void SetHitTime(float time) { hitTime = time; }
    void SetHitResult(HitResult result) { hitResult = result; }
    void SetHitCatchPlayer(E_PLAYER_POSITION pos) { hitCatchPlayer = pos; }
    void SetTurnResult(TurnResult result) { turnResult = result; }
    void SetFormationID(int id) { formationID = id; }
    void SetStealOrHoldOrWildPitch(bool flag) { StealOrHoldOrWildPitch = flag; }
    // Changes the flag alone; hitResult has a NotOut value of its own, which this leaves
    // untouched.
    void SetNotOut(bool flag) { NotOutSituation = flag; }
    void SetInning(int value) { inning = value; }
    // Takes the half as a number, 0 for top and 1 for bottom. The cast checks nothing, so 2 would
    // be stored as Max.
    void SetInningType(int value) { inningType = static_cast<InningType>(value); }
    void SetOutCount(int count) { outCount = count; }
    void SetStrikeCount(int count) { strikeCount = count; }
    void SetBallCount(int count) { ballCount = count; }
    void SetBuntReady(bool b) { isBuntReady = b; }
    void SetHit(bool b) { isHit = b; }
    // PlayQueries::IsNoRewind reads this flag and not hitResult, so storing HitResult::Foul alone
    // does not rule out a rewind.
    void SetFoul(bool b) { isFoul = b; }
    void SetHitByPitch(bool b) { isHitByPitch = b; }
    void SetMissSwing(bool b) { isMissSwing = b; }
    // The value lands in impactDistance; there is no field named after the setter.
    void SetHitDistance(float dist) { impactDistance = dist; }
    void SetLastBatterOrder(int order) { LastBatterOrder = order; }
    void SetLastScoreRunner(E_PLAYER_POSITION role) { LastScoreRunner = role; }

    // The first decision is kept apart unless it is None, in which case it follows type.
    void SetHitBallCatchType(HITBALL_CATCH_TYPE type, HITBALL_CATCH_TYPE firstDecision);
    void SetHitInfo(Engine::Vector3 pos, float lh, float lr, float force);
    void SetWildPitchInfo(Engine::Vector3 pos, float lh, float lr, float power);

    bool IsBigHomeRun() const;
    bool IsStealState() const;
    bool GetIsSteal(StealType type) const;
    bool GetIsSteal(E_PLAYER_POSITION runner) const;
    void SetIsSteal(StealType type, bool flag);
    void SetIsSteal(E_PLAYER_POSITION runner, bool flag);
    bool GetIsStealTarget(MBaseType mBase) const;
    void SetStealDelayTime(StealType type, float time);
    void SetStealDelayTime(E_PLAYER_POSITION runner, float time);
    float GetStealDelayTime(StealType type) const;
    float GetStealDelayTime(E_PLAYER_POSITION runner) const;
    void ResetStealInfo();
    // Latches: once true, only ResetRunnerOverLead clears it.
    void SetRunnerOverLead(E_PLAYER_POSITION runner, bool flag);
    bool GetIsOverLead(E_PLAYER_POSITION runner) const;
    void ResetRunnerOverLead();

    Engine::Vector3 strikeZoneCenter{0.0f, 0.72f, 0.0f};
    // Matches strikeZoneCenter when read as x, y, width and height: -0.275 + 0.55 / 2 = 0 and 0.42
    // + 0.6 / 2 = 0.72. The two have separate setters, so a caller that changes one must set the
    // other as well to keep them matched.
    Engine::Rect strikeZoneSize{-0.275f, 0.42f, 0.55f, 0.6f};
    strikezoneArea strikezoneType = strikezoneArea::none;
    MControlType DefenseControlType = MControlType::None;
    MControlType OffenseControlType = MControlType::None;
    int stadiumTID = 0;
    bool isHomeDugOut1B = false;
    float pitchBallReachTime = 0.0f;
    // Starts at hit_normal, so a read before the first SetSwingType already gives a swing kind.
    batter_swing swingType = batter_swing::hit_normal;
    float hitTime = 0.0f;
    HitResult hitResult = HitResult::None;
    HITBALL_CATCH_TYPE hitBallCatchType = HITBALL_CATCH_TYPE::None;
    HITBALL_CATCH_TYPE hitBallCatchType_FirstDecision = HITBALL_CATCH_TYPE::None;
    E_PLAYER_POSITION hitCatchPlayer = E_PLAYER_POSITION::ePP_NONE;
    // Has no setter; writers assign the field directly.
    bool IsInfieldFly = false;
    Engine::Vector3 hitPos;
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    float impactDistance = 0.0f;
    // TurnResult has no None, so before the first SetTurnResult this cannot be told from a real
    // strike.
    TurnResult turnResult = TurnResult::Strike;
    Engine::Vector3 wildPitchStartPos;
    float wildPitchLHDegeree = 0.0f;
    float wildPitchLRDegeree = 0.0f;
    float wildPitchPower = 0.0f;
    int formationID = 0;
    bool StealOrHoldOrWildPitch = false;
    bool NotOutSituation = false;
    int inning = 0;
    InningType inningType = InningType::Top;
    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    bool isBuntReady = false;
    bool isHit = false;
    bool isFoul = false;
    bool isHitByPitch = false;
    bool isMissSwing = false;
    // This and the two hold values below have no setters and are assigned directly.
    MBaseType HoldBase = MBaseType::None;
    float RunnerHoldDelay = 0.0f;
    float holdRunnerSpeed = 0.0f;
    // A runner who started at second base uses slot 2 - 1 = 1, which is Base2ToBase3. The batter
    // has no slot.
    std::array<bool, 3> RunnerOverLeading{};
    float BigHomeRunDistance = 130.0f;
    // Valid slots are 0 to 2; StealType::Max is 3, the length of the array, and must not be used
    // as an index.
    std::array<float, 3> StealDelayTime{};
    std::array<bool, 3> isSteal{};
    int LastBatterOrder = 0;
    E_PLAYER_POSITION LastScoreRunner = E_PLAYER_POSITION::ePP_NONE;
};

}  // namespace Vesk::Mechanism
