#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/DEFENSE_HIT_CATCH_TYPE.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"

#include <limits>

class BallPhysics;

namespace Vesk::Mechanism {

class DPlayer;

// The kind of catch motion a plan asks for; it picks the condition table of the motion.
VESK_ENUM(HitCatchMotionType, int, (None, 0), (EASY_HIGH_FLY, 1), (EASY_GROUND_HIGH, 2), (EASY_WAIST_HIGH, 3),
          (EASY_HEIGHT_HIGH, 4), (SAFE_BUT_FAST_GROUND_HIGH, 5), (SAFE_BUT_FAST_WAIST_HIGH, 6),
          (SAFE_BUT_FAST_HEIGHT_HIGH, 7), (TOUGH_GROUND_HIGH, 8), (TOUGH_WAIST_HIGH, 9), (TOUGH_HEIGHT_HIGH, 10),
          (DYNAMIC_GROUND_HIGH, 11), (LINE_DRIVE, 12), (FENCE_PLAY, 13), (FENCE_PLAY_LINEAR, 14))

// The motion row's RunMotion.
VESK_ENUM(HIT_CATCH_RUN_MOTION_TYPE, int, (None, 0), (Running, 1), (Diving, 2))

// The plan of one catch of a batted ball: fielder, start and catch points, time, effort, kind,
// direction, motion and the error outcomes drawn for it. A plain value: the reach search makes
// one per fielder and the fielding manager keeps the chosen copy. It refers to its fielder (who
// belongs to his actor) and to its motion row (owned by the motion table) without owning them.
// Heights are centimetres, ball speeds km/h, times seconds on the defence clock.
class DHitCatchInfo {
public:
    DHitCatchInfo() { Init(); }

    // The empty record.
    void Init();
    // Nothing for a missing fielder. Jump catches are marked here only, never cleared.
    void Setup(DPlayer* player, bool isFly, Engine::Vector3 catchPos, float fTime, float height,
               HIT_CATCH_SPEED_TYPE speedType);
    // Ground speed over a window; 0 for a window without duration.
    void CalcBallSpeed(Engine::Vector3 pos1, Engine::Vector3 pos2, float fTime);
    void CheckFencePlay(float fenceTime, float fTime) { IsFencePlay = FenceBefore(fenceTime, fTime); }
    void CheckAfterFence(float fenceTime, float fTime) { IsAfterFence = FenceBefore(fenceTime, fTime); }
    // Completes a chosen plan: kind, error rolls, direction, speeds and motion.
    void SetupDetail(const BallPhysics& ball);

    void SetPlayer(DPlayer* v) { Player = v; }
    void SetType(DEFENSE_HIT_CATCH_TYPE v) { Type = v; }
    void SetCatchSpeedType(HIT_CATCH_SPEED_TYPE v) { CatchSpeedType = v; }
    void SetStartPos(Engine::Vector3 v) { StartPos = v; }
    void SetPosition(Engine::Vector3 v) { Position = v; }
    void SetHeight(float v) { Height = v; }
    void SetTime(float v) { Time = v; }
    void SetIsFly(bool v) { IsFly = v; }
    void SetIsLinedrive(bool v) { IsLinedrive = v; }
    void SetIsFencePlay(bool v) { IsFencePlay = v; }
    void SetIsAfterFence(bool v) { IsAfterFence = v; }
    void SetIsToEndMotion(bool v) { IsToEndMotion = v; }
    void SetIsPlayerFenceHit(bool v) { IsPlayerFenceHit = v; }
    void SetIsOneBoundStopCatch(bool v) { IsOneBoundStopCatch = v; }
    void SetIsFumble(bool v) { IsFumble = v; }
    void SetIsOutFielderDivingFail(bool v) { IsOutFielderDivingFail = v; }
    void SetIsJumpCatch(bool v) { IsJumpCatch = v; }
    void SetDir(DEFENSE_DIRECTION v) { Dir = v; }
    void SetCatchAngle(float v) { CatchAngle = v; }
    void SetBallSpeed(float v) { BallSpeed = v; }
    void SetAverageSpeedOfPlayer(float v) { AverageSpeedOfPlayer = v; }
    void SetRemainTimeWithBestSpeed(float v) { RemainTimeWithBestSpeed = v; }
    void SetMotionInfo(const DHitCatchMotionInfo* v) { MotionInfo = v; }
    void SetMotionType(HitCatchMotionType v) { MotionType = v; }
    void SetMoveType(HIT_CATCH_MOVE_TYPE v) { MoveType = v; }

    DPlayer* Player = nullptr;
    DEFENSE_HIT_CATCH_TYPE Type = DEFENSE_HIT_CATCH_TYPE::None;
    HIT_CATCH_SPEED_TYPE CatchSpeedType = HIT_CATCH_SPEED_TYPE::None;
    Engine::Vector3 StartPos;
    Engine::Vector3 Position;
    float Height = 0.0f;
    float Time = std::numeric_limits<float>::max();
    bool IsFly = false;
    bool IsLinedrive = false;
    bool IsFencePlay = false;
    bool IsAfterFence = false;
    bool IsToEndMotion = false;
    bool IsPlayerFenceHit = false;
    bool IsOneBoundStopCatch = false;
    bool IsFumble = false;
    bool IsOutFielderDivingFail = false;
    bool IsJumpCatch = false;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    float CatchAngle = 0.0f;
    float BallSpeed = 0.0f;
    float AverageSpeedOfPlayer = 0.0f;
    float RemainTimeWithBestSpeed = 0.0f;
    const DHitCatchMotionInfo* MotionInfo = nullptr;
    HitCatchMotionType MotionType = HitCatchMotionType::None;
    HIT_CATCH_MOVE_TYPE MoveType = HIT_CATCH_MOVE_TYPE::None;

private:
    static bool FenceBefore(float fenceTime, float fTime) { return fenceTime > 0.0f && fenceTime < fTime; }
    void DecideCatchType();
    void RollErrors();
    void SetupDirection();
    void SetupSpeeds();
    void SetupMotion();
};

}  // namespace Vesk::Mechanism
