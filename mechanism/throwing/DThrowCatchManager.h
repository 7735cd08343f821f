#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/defense/IJudgeViews.h"
#include "mechanism/throwing/DTagManager.h"
#include "mechanism/throwing/DThrowCatchInfo.h"

#include <optional>

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DThrowInfo;
class DefenseManager;
struct EventDefenderThrow;

// The reception of the current throw: one record, its catch motion and what it sets on the
// receiver. Owned by its defence manager, which outlives it.
class DThrowCatchManager : public IDThrowCatchManager,
                           public IDThrowCatchFacts,
                           public IJudgeThrowCatchView,
                           public IDTagThrowCatchView {
public:
    explicit DThrowCatchManager(DefenseManager& owner);

    // Clears the record; the motion is row 1 again and BallDir stays.
    void Reset() override;
    void Setup(const DBaseDefenseTimeInfo& record, float curTime, bool onBaseCatch, bool throwWide, bool toEndMotion,
               bool tossCatch, HOME_BASE_TAG_TYPE bangBang, E_PLAYER_POSITION bangBangRunner);
    void Setup_Rounding(DPlayer* receiver, DPlayer* thrower, float throwStartTime);
    // A reception from the controlling client; a record naming no fielder, a base outside 0..8 or
    // a value that is not finite is dropped with a logged error.
    void Setup_By_Network(const EventDefenderThrow& message);
    void SelectMotion();
    void SetupMotion();
    void SetActionTime(float time) { Info.ActionTime = time; }
    void SetSetupDone(bool v) { SetupDone = v; }
    void SetPlayDone(bool v) { PlayDone = v; }
    void SetBallDir(Engine::Vector3 dir) { BallDir = dir; }
    void Update() {}

    float Time() const { return Info.ReachTime; }
    DPlayer* Player() const { return Info.Player; }
    BallAttachType AttachType() const { return Info.AttachType; }

    // IDThrowCatchManager.
    E_PLAYER_POSITION Receiver() const override;
    E_PLAYER_POSITION Thrower() const override;
    MBaseType CatchBase() const override { return Info.TargetBase; }
    bool IsTagNeedCatch() const override { return Info.IsTagNeed; }
    DEFENSE_DIRECTION CatchDir() const override { return Info.Dir; }
    bool IsRunCatchNow() const override { return Info.IsRunCatch; }
    bool IsThrowWideCatch() const override { return Info.IsThrowWide; }
    bool IsRoundingCatch() const override { return Info.IsRounding; }
    bool IsCatchMissNow() const override { return Info.IsCatchMiss; }
    float CatchAnimationStart() const override { return Info.CatchAnimationStartTime; }

    // IDThrowCatchFacts and the umpires' view.
    float ReachTime() const override { return Info.ReachTime; }
    MBaseType TargetBase() const override { return Info.TargetBase; }
    bool IsOnBaseCatch() const override { return Info.IsOnBaseCatch; }
    bool IsHold() const override { return Info.IsHold; }
    int BangBangPlayAtHomeType() const override { return static_cast<int>(Info.BangBangPlayAtHomeType); }
    bool IsRounding() const override { return Info.IsRounding; }
    MBaseType Base() const override { return Info.TargetBase; }

    // The tag's view: the catch motion's id while set up, and the bang-bang runner at home.
    std::optional<int> CatchMotionParameter() const override;
    E_PLAYER_POSITION BangBangRunner() const override { return Info.BangBangPlayRunner; }

    DefenseManager& dManager;
    Engine::Vector3 BallDir;
    DThrowCatchInfo Info;

private:
    const DThrowInfo* CurrentThrow() const;
};

}  // namespace Vesk::Mechanism
