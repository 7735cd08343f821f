#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;

// What the ball holder's next play starts in the throw, catch-of-throw, run-to-base and tag
// modules and in the loose-ball chase. Their owners bind one implementation; without it no throw,
// run or tag is set up (each set-up answers false), so a decision ends with the holder keeping
// the ball.
class IDNextPlayActions {
public:
    // The throw as it was set up.
    struct ThrowView {
        float Time = 0.0f;           // start of the throwing motion
        float BallStartTime = 0.0f;  // release
        float DelayEndTime = 0.0f;
        float RealReachTime = 0.0f;  // seconds from the entry's start to the arrival
        MBaseType TargetBase = MBaseType::None;
        bool IsThrowWide = false;
        bool IsToss = false;
        Engine::Vector3 TargetPos;
        int MotionParameter = 0;
    };

    virtual ~IDNextPlayActions() = default;

    // Tags and runs to a base.
    virtual bool BaseTagDefense(DBaseDefenseTimeInfo& entry) = 0;
    virtual bool SetupRunToBase(const DBaseDefenseTimeInfo& entry, float curTime) = 0;
    virtual void RunToBase_Action() = 0;
    virtual void SendRunToBase() = 0;

    // Throws. The set-up may replace the entry (a relay).
    virtual bool SetupThrow(DBaseDefenseTimeInfo*& entry, bool onBaseCatch) = 0;
    virtual bool SetupThrow_Juggle(DPlayer& from, DPlayer& to, float startTime) = 0;
    virtual bool SetupThrow_Rounding(DPlayer& from, DPlayer& to, float startTime, bool alreadyRounding) = 0;
    virtual ThrowView CurrentThrow() const = 0;
    virtual void Throw_Action() = 0;
    virtual void SetupThrowCatch(const DBaseDefenseTimeInfo& entry, float curTime, bool onBaseCatch, bool throwWide,
                                 bool toEndMotion, bool tossCatch, int bangBang, E_PLAYER_POSITION bangBangRunner) = 0;
    virtual void SetupThrowCatch_Rounding(DPlayer& receiver, DPlayer& thrower, float time) = 0;
    virtual void RoundingReadyAct(DPlayer& receiver, DPlayer& thrower, float time) = 0;
    virtual void SendThrow() = 0;
    // The bang-bang type of a throw home (0 for none) and the runner concerned.
    virtual int IsBangBangPlayAtHomeTag(MBaseType base, bool throwWide, float remaining,
                                        E_PLAYER_POSITION& runner) const = 0;
    virtual void RemoveReserveFormationBehaviour(DPlayer& player, float fromTime) = 0;

    // The juggle.
    // Marks the loose-ball chase as juggled.
    virtual void MarkJuggled() = 0;
    // Records the juggler's state before the error and builds his juggle acts.
    virtual void JuggleAct(DPlayer& juggler, Engine::Vector3 target, float time) = 0;
    // The ball pops out of the juggler's throwing hand as a loose ball launched like a batted
    // ball (no slice), and the fumble chase is set up for him.
    virtual void LaunchLooseBall(DPlayer& juggler, float verticalAngle, float force, float directionAngle) = 0;
    // The chaser's catch acts with the loose-ball record, his error judgement and the scheduled
    // loose-ball catch.
    virtual void JuggleChaseCatch(DPlayer& chaser) = 0;
};

// The ball holder's next play: the guards, the user's override, the one extra throw at the end
// of a situation, the dispatch to a throw, a run or a tag, the throw at the catch, the juggle and
// the rounding throw. One per defence manager; the actions belong to the modules that bind them.
class DNextPlay {
public:
    DNextPlay(DefenseManager& dm, IDNextPlayActions* actions) : dManager(dm), actions_(actions) {}

    void BaseDefense(MBaseType UserControl, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                     bool connectTag);
    void BaseDefenseBeforeCatchDelay();
    void OnBaseButton(MBaseType Base);
    void Play_Throw(DBaseDefenseTimeInfo& SelectedBaseDefense);
    void Play_Throw_Juggle(DBaseDefenseTimeInfo& SelectedBaseDefense);
    void Juggle_Action();
    // The juggle of a received throw, whose pass the throw manager has set up.
    void Juggle_Action(DPlayer& juggler) {
        juggler_ = &juggler;
        Juggle_Action();
    }
    void Play_Rounding(DPlayer* roundingPlayer, float StartTime);
    void OnJuggle_Motion();
    void OnJuggle_Ball();
    void OnJuggle_Catch();

    // The receivers of a rounding throw by the rounding player's role (ePP_NONE for none).
    struct RoundingReceivers {
        E_PLAYER_POSITION primary = E_PLAYER_POSITION::ePP_NONE;
        E_PLAYER_POSITION alternative = E_PLAYER_POSITION::ePP_NONE;
    };
    RoundingReceivers GetRoundingReceivers(const DPlayer& roundingPlayer, bool alreadyRounding) const;
    // Degrees: the line from the juggler's feet to the throw's target, turned by his role.
    static float JuggleDirectionAngle(E_PLAYER_POSITION juggler, Engine::Vector3 foot, Engine::Vector3 target);

    DefenseManager& dManager;

private:
    DPlayer* Holder() const;
    DPlayer* Fielder(E_PLAYER_POSITION role) const;
    bool ToEndMotion(MBaseType base) const;
    void Dispatch(DBaseDefenseTimeInfo& entry);

    IDNextPlayActions* actions_;
    DPlayer* juggler_ = nullptr;
};

}  // namespace Vesk::Mechanism
