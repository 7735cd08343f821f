#pragma once

#include "base/EnumNames.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"

struct DThrowMotionInfo;

namespace Vesk::Mechanism {

class DPlayer;

// The bits of a throw and of its reception, carried as one integer in the throw message. The
// short close-play members keep their historical spelling: peers match them by value.
VESK_ENUM(D_THROW_FLAG, int, (None, 0), (THROW_IS_TOSS, 1), (THROW_NOT_OUT_BLOCK_L, 2), (THROW_NOT_OUT_BLOCK_R, 4),
          (THROW_CATCH_TAG_NEED, 8), (THROW_CATCH_TOSS_CATCH, 16), (THROW_CATCH_BANGBNAG_SHORT_1, 32),
          (THROW_CATCH_BANGBNAG_SHORT_2, 64), (THROW_CATCH_BANGBNAG_SHORT_3, 128),
          (THROW_CATCH_BANGBANG_LONG_1, 256), (THROW_CATCH_BANGBANG_LONG_2, 512),
          (THROW_CATCH_BANGBANG_LONG_3, 1024), (THROW_CATCH_DIR_FRONT, 2048), (THROW_CATCH_DIR_FOREHAND, 4096),
          (THROW_CATCH_DIR_BACKHAND, 8192), (THROW_CATCH_DIR_BACK, 16384), (THROW_CATCH_DETAIL_DIR_FRONT, 32768),
          (THROW_CATCH_DETAIL_DIR_FOREHAND, 65536), (THROW_CATCH_DETAIL_DIR_BACKHAND, 131072),
          (THROW_CATCH_DETAIL_DIR_BACK, 262144), (THROW_CATCH_DETAIL_DIR_FRONT_FOREHAND, 524288),
          (THROW_CATCH_DETAIL_DIR_FRONT_BACKHAND, 1048576), (THROW_CATCH_DETAIL_DIR_BACK_FOREHAND, 2097152),
          (THROW_CATCH_DETAIL_DIR_BACK_BACKHAND, 4194304), (All, 2147483647))

constexpr int operator&(int word, D_THROW_FLAG flag) { return word & static_cast<int>(flag); }
constexpr int operator|(int word, D_THROW_FLAG flag) { return word | static_cast<int>(flag); }

// The current throw: who throws to whom, where the ball goes, the motion and release times on the
// defence clock, the launch values and the special kinds. The fielders belong to their actors and
// the motion row to its table (valid until the tables are reloaded); the record only points.
class DThrowInfo {
public:
    DThrowInfo() = default;

    void Init();
    // The throw's own bits (toss, block-throw variants).
    int GetFlags() const;
    // Sets the throw's bits found in the word; it never clears a flag.
    void ParseFlag(int flags);

    void SetPlayer(DPlayer* v) { Player = v; }
    void SetTargetPlayer(DPlayer* v) { TargetPlayer = v; }
    void SetMotionInfo(const DThrowMotionInfo* v) { MotionInfo = v; }
    void SetTargetBase(MBaseType v) { TargetBase = v; }
    void SetDir(DEFENSE_DIRECTION v) { Dir = v; }
    void SetvDir(Engine::Vector3 v) { vDir = v; }
    void SetTargetPos(Engine::Vector3 v) { TargetPos = v; }
    void SetTime(float v) { Time = v; }
    void SetBallStartTime(float v) { BallStartTime = v; }
    void SetRealReachTime(float v) { RealReachTime = v; }
    void SetWaitTime(float v) { WaitTime = v; }
    void SetDelayEndTime(float v) { DelayEndTime = v; }
    void SetLHAngle(float v) { LHAngle = v; }
    void SetLRAngle(float v) { LRAngle = v; }
    void SetSpeed(float v) { Speed = v; }
    void SetIsThrowWide(bool v) { IsThrowWide = v; }
    void SetIsThrowBound(bool v) { IsThrowBound = v; }
    void SetIsOnBaseCatch(bool v) { IsOnBaseCatch = v; }
    void SetIsToss(bool v) { IsToss = v; }
    void SetIsCancelDelay(bool v) { IsCancelDelay = v; }
    void SetIsAfterRunningCatch(bool v) { IsAfterRunningCatch = v; }
    void SetIsAfterDivingCatch(bool v) { IsAfterDivingCatch = v; }
    void SetIsHold(bool v) { IsHold = v; }
    void SetIsCatcherStealThrow(bool v) { IsCatcherStealThrow = v; }
    void SetIsCatcherNotoutBlockThrow_L(bool v) { IsCatcherNotoutBlockThrow_L = v; }
    void SetIsCatcherNotoutBlockThrow_R(bool v) { IsCatcherNotoutBlockThrow_R = v; }
    void SetIsRounding(bool v) { IsRounding = v; }
    void SetIsEasyTo1B_SS_3B(bool v) { IsEasyTo1B_SS_3B = v; }
    void SetIsEasyTo1B_P(bool v) { IsEasyTo1B_P = v; }
    void SetIsEasyTo1B_Common(bool v) { IsEasyTo1B_Common = v; }

    DPlayer* Player = nullptr;
    DPlayer* TargetPlayer = nullptr;
    const DThrowMotionInfo* MotionInfo = nullptr;
    MBaseType TargetBase = MBaseType::None;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    Engine::Vector3 vDir;
    Engine::Vector3 TargetPos;
    float Time = -1.0f;           // start of the throwing motion
    float BallStartTime = -1.0f;  // the release
    float RealReachTime = 0.0f;   // seconds of flight
    float WaitTime = 0.0f;
    float DelayEndTime = 0.0f;    // end of the follow-through
    float LHAngle = 0.0f;         // vertical launch angle, degrees
    float LRAngle = 0.0f;
    float Speed = 0.0f;           // launch speed, m/s
    bool IsThrowWide = false;
    bool IsThrowBound = false;
    bool IsOnBaseCatch = false;
    bool IsToss = false;
    bool IsCancelDelay = false;
    bool IsAfterRunningCatch = false;
    bool IsAfterDivingCatch = false;
    bool IsHold = false;
    bool IsRounding = false;
    bool IsCatcherStealThrow = false;
    bool IsCatcherNotoutBlockThrow_L = false;
    bool IsCatcherNotoutBlockThrow_R = false;
    bool IsEasyTo1B_SS_3B = false;
    bool IsEasyTo1B_P = false;
    bool IsEasyTo1B_Common = false;
};

}  // namespace Vesk::Mechanism
