#pragma once

#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/defense/IJudgeViews.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "mechanism/throwing/DThrowPlay.h"

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DefenseManager;
struct EventDefenderThrow;

// The defence's throw: one current record set up from the chosen play, a juggle, a rounding
// throw or a received throw, with its launch values; it also plays the throw out (DThrowPlay).
// Owned by its defence manager, which outlives it.
class DThrowManager : public IDThrowManager, public IDThrowFacts, public IJudgeThrowView {
public:
    explicit DThrowManager(DefenseManager& owner);

    void Reset() override;
    // The normal throw of an expected-time record.
    void Setup(DBaseDefenseTimeInfo& defenseInfo, bool bOnBaseCatch);
    // Launch values for a flight of t seconds from startPos to the throw's target.
    void CalcDetail(float ballFlyTime, Engine::Vector3 startPos, float fTargetY, float catchDist);
    // Launch values of an even-speed throw without air resistance, arriving at the given height.
    void CalcDetailEvenSpeed(float reachTime, Engine::Vector3 startPos, Engine::Vector3 endPos, float height);
    void Setup_Juggle(DPlayer* player, DPlayer* targetPlayer, float startTime);
    void Setup_Rounding(DPlayer* player, DPlayer* targetPlayer, float startTime, bool alreadyRounding);
    void Setup_Rounding_Network(DPlayer* player, DPlayer* targetPlayer, int roundingMotion, float startTime);
    // A throw from the controlling client. A record naming no fielder, a base outside 0..8 or a
    // value that is not finite is dropped with a logged error.
    void Setup_By_Network(const EventDefenderThrow& eThrow);
    void Update() {}

    void SetSetupDone(bool v) { SetupDone = v; }
    void SetPlayDone(bool v) { PlayDone = v; }
    float Time() const { return Info.Time; }
    DPlayer* Player() const { return Info.Player; }
    float LH() const { return Info.LHAngle; }
    float SPEED() const { return Info.Speed; }
    bool IsThrowWide() const { return Info.IsThrowWide; }
    bool IsRounding() const { return Info.IsRounding; }
    // Without a motion the ball is attached and thrown from the glove.
    bool IsAttachBall() const;
    bool IsGloveThrow() const;

    // IDThrowManager.
    E_PLAYER_POSITION ThrowPlayer() const override;
    MBaseType ThrowTargetBase() const override { return Info.TargetBase; }
    bool IsHoldThrow() const override { return Info.IsHold; }
    bool IsCatcherNotoutBlockThrow_L() const override { return Info.IsCatcherNotoutBlockThrow_L; }
    bool IsJuggleThrow() const override { return Info.TargetBase == MBaseType::Juggle; }
    bool IsThrowWideNow() const override { return Info.IsThrowWide; }
    bool IsRoundingThrow() const override { return Info.IsRounding; }
    float MotionStartTime() const override { return Info.Time; }
    float ReleaseTime() const override { return Info.BallStartTime; }
    float FollowThroughEndTime() const override { return Info.DelayEndTime; }
    void Throw_Action() override { play_.Throw_Action(); }
    void OnThrowBallStart() override { play_.OnThrowBallStart(); }

    // IDThrowFacts and the umpires' view.
    Engine::Vector3 TargetPos() const override { return Info.TargetPos; }
    MBaseType TargetBase() const override { return Info.TargetBase; }
    bool IsHold() const override { return Info.IsHold; }

    DThrowPlay& Play() { return play_; }

    DefenseManager& dManager;
    DThrowInfo Info;

private:
    DThrowPlay play_;
};

}  // namespace Vesk::Mechanism
