#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/hub/PlayEnums.h"
#include "mechanism/offense/RunnerAIFunc.h"

struct DThrowCatchMotionInfo;

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
struct EventDefenderThrow;

// The reception of the current throw: receiver, thrower, base, arrival on the defence clock, the
// side the ball comes to, and the kinds of catch. The fielders belong to their actors and the
// motion row to its table; the record only points.
class DThrowCatchInfo {
public:
    DThrowCatchInfo() = default;

    void Init();
    void SetupInfo(const DBaseDefenseTimeInfo& record, float curTime, bool onBaseCatch, bool throwWide,
                   bool tossCatch, HOME_BASE_TAG_TYPE bangBang, E_PLAYER_POSITION bangBangRunner);
    void SetupInfo_By_Network(const EventDefenderThrow& message, DPlayer* thrower, DPlayer* receiver);
    // The word of the throw's own bits with the reception's added.
    int GetFlags(int flags) const;
    // Sets the reception's fields found in the word; it never clears one.
    void ParseFlag(int flags);

    void SetPlayer(DPlayer* v) { Player = v; }
    void SetThrowPlayer(DPlayer* v) { ThrowPlayer = v; }
    void SetBangBangPlayRunner(E_PLAYER_POSITION v) { BangBangPlayRunner = v; }
    void SetMotionInfo(const DThrowCatchMotionInfo* v) { MotionInfo = v; }
    void SetTargetBase(MBaseType v) { TargetBase = v; }
    void SetAttachType(BallAttachType v) { AttachType = v; }
    void SetBangBangPlayAtHomeType(HOME_BASE_TAG_TYPE v) { BangBangPlayAtHomeType = v; }
    void SetDir(DEFENSE_DIRECTION v) { Dir = v; }
    void SetDetailDir(DEFENSE_DIRECTION v) { DetailDir = v; }
    void SetActionTime(float v) { ActionTime = v; }
    void SetReachTime(float v) { ReachTime = v; }
    void SetCatchAnimationStartTime(float v) { CatchAnimationStartTime = v; }
    void SetThrowCatchAngle(float v) { ThrowCatchAngle = v; }
    void SetDist(float v) { Dist = v; }
    void SetHeight(float v) { Height = v; }
    void SetTimeDiffWithRunner(float v) { TimeDiffWithRunner = v; }
    void SetIsOnBaseCatch(bool v) { IsOnBaseCatch = v; }
    void SetIsRunCatch(bool v) { IsRunCatch = v; }
    void SetIsThrowWide(bool v) { IsThrowWide = v; }
    void SetIsTagNeed(bool v) { IsTagNeed = v; }
    void SetIsCatchMiss(bool v) { IsCatchMiss = v; }
    void SetIsRounding(bool v) { IsRounding = v; }
    void SetIsTossCatch(bool v) { IsTossCatch = v; }
    void SetIsHold(bool v) { IsHold = v; }

    DPlayer* Player = nullptr;       // the receiver
    DPlayer* ThrowPlayer = nullptr;  // the thrower
    E_PLAYER_POSITION BangBangPlayRunner = E_PLAYER_POSITION::ePP_NONE;
    const DThrowCatchMotionInfo* MotionInfo = nullptr;
    MBaseType TargetBase = MBaseType::None;
    BallAttachType AttachType = BallAttachType::None;
    HOME_BASE_TAG_TYPE BangBangPlayAtHomeType = HOME_BASE_TAG_TYPE::None;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    DEFENSE_DIRECTION DetailDir = DEFENSE_DIRECTION::None;
    float ActionTime = -1.0f;
    float ReachTime = -1.0f;
    float CatchAnimationStartTime = 0.0f;
    float ThrowCatchAngle = 0.0f;
    float Dist = 0.0f;
    float Height = 0.0f;  // centimetres
    float TimeDiffWithRunner = 3.4028235e38f;
    bool IsOnBaseCatch = false;
    bool IsRunCatch = false;
    bool IsThrowWide = false;
    bool IsTagNeed = false;
    bool IsCatchMiss = false;
    bool IsRounding = false;
    bool IsTossCatch = false;
    bool IsHold = false;
};

}  // namespace Vesk::Mechanism
