#pragma once

#include "mechanism/defense/IDefensePlays.h"
#include "mechanism/plays/DNextPlay.h"

#include <array>
#include <memory>

class BallPhysics;

namespace Vesk::Mechanism {

class DActManager;
class DHitCatchManager;
class DLoseBallCatchManager;
class DPlayer;
class DefenseManager;

// What the pitch and batted-ball handlers hand to the plays built elsewhere: the runner events,
// tags and throw starts, the replay of reserved plays and the error judgement. Without them these
// steps do nothing.
class IDefenseLaterPlays {
public:
    virtual ~IDefenseLaterPlays() = default;
    virtual void OnRunnerRun(int targetBase) = 0;
    virtual void OnRunnerArrive(int reachedBase) = 0;
    virtual void CancelTag(bool nextPlayCheck) = 0;
    virtual void OnThrowBallStart() = 0;
    virtual void PlayReserve() = 0;
    virtual void RecordBeforeError(DPlayer& player) = 0;
    virtual void JudgeError(DPlayer& player) = 0;
};

// The defence's play handlers for the pitch cycle and the batted ball, bound to one defence
// manager; the ball holder's next play goes to DNextPlay. The fielders belong to their actors
// and the sub-managers to the defence manager: this only points at them.
class DefensePlays : public IDefensePlays {
public:
    explicit DefensePlays(DefenseManager& dm, IDNextPlayActions* actions = nullptr,
                          IDefenseLaterPlays* later = nullptr);

    // Before the ball is in play.
    void OnEnterThrowWait(bool setSign) override;
    void OnHold_Event() override;
    void OnHold_Throw(MBaseType base) override;
    void OnEnterThrowStart(Engine::Vector3 pitchIndicatorPos) override;
    void OnSteal() override;
    void OnCatcherCatchSetup() override;
    void OnCatcherReturnBall(int returnBase) override;
    void OnStrikeOut() override;
    void OnWildPitch() override;
    void OnNotOut_Blocked() override;
    void OnNotOut_WildPitch() override;
    void OnCatcherCatch();
    void CatcherCatchFramingStart();
    void CatcherCatchFramingEnd();

    // The batted ball.
    void OnHit() override;
    void OnHitDefenseSetup() override;
    void OnRewind(DEFENSE_REWIND_TIMING timing) override;
    void OnHomeRun() override;
    void OnHitActionStart(bool InvokeCatchFunction);
    void OnBeforeRewindCatch();
    void OnHitCatch();
    void OnHitCatchEnd();
    void OnCatchMoveDone();
    void OnHitExpectDone();
    void OnHitCatchError();
    void OnHitCatchError_Action();
    void OnLoseBallCatch_Action() override;
    void OnHitCatchDivingFail();
    void OnLoseBallCatch();
    void SetupHitCommentary();
    void HitCommentary();
    // After a missed dive: the outfielder who meets the loose ball first, the diver starting
    // late; `delay` is the chosen one's start delay. Null without outfielders.
    static DPlayer* ChooseDivingMissChaser(const DPlayer* diver, const std::array<DPlayer*, 3>& outfielders,
                                           const BallPhysics& ball, Engine::Vector3 drop, float& delay);
    // When a ground ball past the infield is called: at the catch or when it passes 50 m,
    // whichever is first, but not before its first bounce.
    static float HitCommentaryTime(float catchTime, const BallPhysics& ball);
    // Degrees added to a fumble's pop-out direction by the fumbler's role.
    static float FumbleDirectionOffset(E_PLAYER_POSITION role);

    // The next play and the rest.
    void BaseDefense(MBaseType userBase, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                     bool connectedTag) override;
    void OnBaseButton(MBaseType base) override;
    void OnRunnerRun(int targetBase) override;
    void OnRunnerArrive(int reachedBase) override;
    void CancelTag(bool nextPlayCheck) override;
    void OnThrowBallStart() override;
    void PlayReserve() const override;
    void Play_Rounding(DPlayer* roundingPlayer, float startTime) override {
        next_.Play_Rounding(roundingPlayer, startTime);
    }

    DNextPlay& NextPlay() { return next_; }
    // The later plays handed in; null without them.
    IDefenseLaterPlays* Later() const { return later_; }

private:
    DPlayer* Fielder(E_PLAYER_POSITION role) const;
    DPlayer* Fielder(int idx) const;
    DHitCatchManager* HitCatch() const;
    DLoseBallCatchManager* LoseBall() const;
    DActManager* Acts() const;
    void FormationEvent(int e) const;
    void FormationPlayerEvent(int e, DPlayer* p, float delay = 0.0f) const;
    void SetByHost(bool b) const;
    void ExpectSimple(DPlayer* p) const;
    void LooseBallChase(E_PLAYER_POSITION chaserRole, int formationEvent, bool notOut);
    void LaunchLooseBall(Engine::Vector3 from, float lh, float direction, float force) const;
    void LoseBallChaseActs(bool fromFumble);
    static int RunnersOnBase();

    DefenseManager& dManager;
    DNextPlay next_;
    IDefenseLaterPlays* later_;
};

}  // namespace Vesk::Mechanism
