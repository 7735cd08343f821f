#pragma once

#include "base/EnumNames.h"
#include "base/play/MatchTypes.h"
#include "base/play/PitchRelease.h"
#include "base/play/SwingzoneArea.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/acts/BattingCommands.h"
#include "match/acts/GameAct.h"
#include "match/acts/StrikeZone.h"
#include "mechanism/ball/HitInfo.h"

#include <optional>

class Spline;

namespace Vesk::Mechanism {
class BallManager;
}

namespace Match {

// The batting act: where the batter aims, the computer batter's swing decision and release,
// the resolution of a swing or bunt into a miss, a foul tip or a batted ball with its launch
// values, the position-scaled hit model, the prediction values the match screen shows, and the
// power, hit and cut zones of the last swing.
class GameAct::Batting : public GameAct::Act {
public:
    static constexpr const char* tag = "[Batting]";

    // Where a swing met the ball: a miss, a foul tip, a cut-zone side, the hit or the power zone.
    VESK_ENUM_NESTED(HitZone, int, (None, 0), (CutZone_Top, 1), (CutZone_Bottom, 2), (CutZone_Left, 3),
                     (CutZone_Right, 4), (Hit, 5), (Power, 6), (Foul, 7))
    // How the computer batter perceives a pitch: a strike or a ball, seen as either.
    VESK_ENUM_NESTED(AIBattingEye, int, (S4S, 0), (S4B, 1), (B4S, 2), (B4B, 3), (Max, 4))

    explicit Batting(GameManager* gameMgr) : Act(gameMgr) {}

    // Aim points back at the strike zone's centre, the computer's plan and the prediction
    // cleared; the last swing's zones stay.
    void Reset();
    void ResetBattingAI();
    void ResetPrediction();
    void CalcPredictionSize() {}
    void CheckPredictionHit(Engine::Vector2 /*pitchPos*/) {}
    void CalcPredictionHitOfSwing() {}

    // Centres the three zones for a swing at that area.
    void GetZonePos(SwingzoneArea swingArea);
    // Each sizes its zone around its current centre.
    void SizeCutZone();
    void SizeHitZone();
    void SizePowerZone();

    // Swing contact and launch.
    void OnSwing(SwingzoneArea swingArea, Vesk::Mechanism::BallManager* ballMgr);
    bool OnSwing(SwingTiming /*swingTiming*/, Vesk::Mechanism::BallManager* /*ballMgr*/) { return true; }
    bool GetHitInfoByGameCheat() const { return false; }
    // The swing met the pitch at `point`, `t` -1 at the pull distance and +1 at the push
    // distance: the timing class, the zone and the launch values go to the match state. The
    // zone found; the caller launches the ball on contact.
    HitZone SwingAt(Engine::Vector3 point, SwingzoneArea swingArea);
    // -1 at the pull distance, +1 at the push distance; 0 when the table gives no span.
    static float SwingT(float z);
    HitZone CheckHitZone(float t, Engine::Vector3 point, SwingzoneArea swingArea);
    static HitZone CheckHitZoneZ(float z, bool isPullHit);
    HitZone CheckHitZoneXY(float x, float y, SwingzoneArea swingArea);
    HitInfo CalcHitInfo_V2(const Player* hitter, Engine::Vector3 point, HitZone zone, float t);
    static float CalcOutHitForce(float power, HitZone zone, float t);
    static float CalcHitLHHitAngle(float x, float y);
    float CalcHitLRHitAngle(float x, float y, float t, bool isLeftHand) const;
    float CalcCutLHHitAngle(float x, float y, HitZone zone) const;
    float CalcCutLRHitAngle(float x, float y, HitZone zone) const;
    static void AdjustHitAngleByFoul(HitInfo& hitInfo);
    static void AdjustHitAngle(HitInfo& hitInfo);
    void OnSwingMotion(bool isBunt);
    void OnPreDefense();

    // The computer batter.
    void SetupBattingAI(const Vesk::Mechanism::BallManager* ballMgr);
    static float CalcAIHitPosZ();
    bool IsActiveAISwing(PitchRelease release, Engine::Vector2 point, int balls, int strikes, bool isLeft) const;
    static AIBattingEye CalcAISwingCase(PitchRelease release, Engine::Vector2 point);
    void CheckBattingAI(const Vesk::Mechanism::BallManager* ballMgr);
    // One update of the armed swing or bunt against the pitch path at that moment.
    void CheckBattingAI(const Spline* path, float pitchTiming, float pitchRatio, float ballReachTime);
    SwingzoneArea CalcAISwingzoneArea() const;
    void ForceSwingAI(float hitPosZ);
    bool IsActiveAIBunt() const { return false; }
    BuntType GetAIBuntType() const;
    void CalcAutoTrackingPos(Engine::Vector2 point);

    // Bunts.
    bool OnBunt(float buntTiming, Vesk::Mechanism::BallManager* ballMgr);
    // The bunt met the pitch at `point`; the record is stored on contact. Whether it is a
    // contact the caller launches.
    bool BuntAt(Engine::Vector3 point);
    HitInfo CalcHitInfoByBunt(const Player* hitter, Engine::Vector3 point) const;
    void CalcNormalHitOfBunt(const Player* hitter, Engine::Vector3 point, float& force, float& lrAngle,
                             float& lhAngle) const;
    void CalcPredictionHitOfBunt() const {}

    // The position-scaled hit model.
    HitInfo CalcHitInfo(const Player* hitter, Engine::Vector3 hitPos, Engine::Vector2 offset, float t,
                        bool isFixedHit, bool isFoulHit) const;
    static float CalcHitLHAngle(const Player* hitter, float offsetY, bool isFixedHit);
    static float CalcHitLRAngle(const Player* hitter, float offsetX, float t, bool isFixedHit);
    float CalcHitForce(const Player* hitter, const Player* thrower, Engine::Vector2 hitPoint,
                       Engine::Vector2 offset, float t, bool isFixedHit, float LHValue) const;
    static float CalcBallPower(const Player* thrower, bool isFastBall, PitchRelease release);
    static float GetHitScale_xHitTiming(float t);
    static float GetHitScale_xHitPoint(const Player* hitter, Engine::Vector2 offset, bool isFixedHit);
    static float GetHitScale_xHitAngle(float LHValue);
    static float GetHitScale_xBallHit(Engine::Vector2 hitPoint);
    static float GetHitScale_xPitchForce(bool isFastBall, float ballPower);
    static float GetHitScale_xCorrection(bool isFastBall, float ballPower, float batterPower);
    static float GetHitScale_xPredictionHit() { return 1.0f; }

    void SetHitIndicatorPos(float x, float y) { hitIndicatorPos = {x, y}; }
    void SetPredictionPos(float x, float y) { predictionPos = {x, y}; }

    // The zone is made at the first centre and reused after.
    void powerZonePos(Engine::Vector2 center) { Place(powerZone_, center); }
    void hitZonePos(Engine::Vector2 center) { Place(hitZone_, center); }
    void cutZonePos(Engine::Vector2 center) { Place(cutZone_, center); }
    Engine::Vector2 powerZonePos() const { return powerZone_ ? powerZone_->centerPos : Engine::Vector2{}; }
    Engine::Vector2 hitZonePos() const { return hitZone_ ? hitZone_->centerPos : Engine::Vector2{}; }
    Engine::Vector2 cutZonePos() const { return cutZone_ ? cutZone_->centerPos : Engine::Vector2{}; }
    const StrikeZone* powerZone() const { return powerZone_ ? &*powerZone_ : nullptr; }
    const StrikeZone* hitZone() const { return hitZone_ ? &*hitZone_ : nullptr; }
    const StrikeZone* cutZone() const { return cutZone_ ? &*cutZone_ : nullptr; }

    Engine::Vector2 hitIndicatorPos;
    Engine::Vector2 autoTrackingPos;
    bool aiSwing = false;
    bool aiBunt = false;
    BuntType aiBuntType = BuntType::Left;
    float aiHitPosZ = 0.0f;
    Engine::Vector2 predictionPos;
    float predictionSize = 0.0f;
    bool isPredictionHit = false;
    SwingzoneArea swingZone = SwingzoneArea::None;
    // The game interface's swing and bunt commands, through which the computer batter acts.
    BattingCommands commands;

private:
    // The forced hit with its launch values, when the force system scripts one.
    std::optional<HitInfo> GetHitInfoByGameForce(bool slice, bool isLeft) const;
    // Launches the contact, then stores the foul flag, the hit distance and the result.
    void Launch(const HitInfo& info, bool slice, Vesk::Mechanism::BallManager* ballMgr);
    static void Place(std::optional<StrikeZone>& zone, Engine::Vector2 center);
    // The hit zone's size: the base plus the contact blend (a high contact takes the Min entry).
    Engine::Vector2 HitZoneSize() const;

    std::optional<StrikeZone> powerZone_;
    std::optional<StrikeZone> hitZone_;
    std::optional<StrikeZone> cutZone_;
};

}  // namespace Match
