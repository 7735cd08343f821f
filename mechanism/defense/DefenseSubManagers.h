#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/FormationEnums.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"

#include <optional>

struct FormationData;

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
struct EventFormationBehav;
class IDefensePlayer;
class IRunnerAI;

// How fast a batted-ball catcher may run.
VESK_ENUM(HIT_CATCH_SPEED_TYPE, int, (None, 0), (SafeSpeed, 1), (ToughSpeed, 2), (DynamicSpeed, 3), (Hustle, 4))

// What the defence manager asks of its sub-managers. Each sub-manager keeps one current record,
// made once and cleared by Reset; SetupDone marks an accepted set-up, PlayDone its end. The
// managers themselves derive from these and reach the defence manager they were made for.
class DManagerBase {
public:
    virtual ~DManagerBase() = default;
    virtual void Reset() = 0;

    bool IsPending() const { return SetupDone && !PlayDone; }

    bool SetupDone = false;
    bool PlayDone = false;
};

// Expected times per base and the choice of the best play.
class IDTimeExpectManager : public DManagerBase {
public:
    virtual float GetExpectTimeFromNow(int base, bool bRunnerForce) const = 0;
    // Recomputes every record for the ball holder; tagBase's record is only cleared.
    virtual void ExpectTime_Simple(IDefensePlayer* /*p*/, MBaseType /*tagBase*/) {}
    // The record of a base 1..5; null elsewhere and without records.
    virtual DBaseDefenseTimeInfo* GetExpectDefense(MBaseType /*base*/) { return nullptr; }
    // The record to act on, or null for no play.
    virtual DBaseDefenseTimeInfo* SelectBestDefense_Situation(bool /*userControl*/, MBaseType /*arriveBase*/,
                                                              bool /*checkforError*/) {
        return nullptr;
    }
};

// Builder of the fielders' act lists; it keeps no record of its own.
class IDActManager {
public:
    virtual ~IDActManager() = default;
};

// A planned catch or chase: its fielder, where, when on the defence clock.
class IDCatchRecordManager : public DManagerBase {
public:
    // A catch record exists (it may be neither set up nor pending).
    virtual bool HasRecord() const = 0;
    virtual E_PLAYER_POSITION CatchPlayer() const = 0;
    virtual Engine::Vector3 CatchPosition() const = 0;
    virtual float CatchTime() const = 0;
    virtual float MoveEndTime() const = 0;
};

class DHitCatchInfo;

// Who fields a batted ball, where, when and how.
class IDHitCatchManager : public IDCatchRecordManager {
public:
    virtual bool HasMotionData() const = 0;
    // The planned catch takes the ball in the air.
    virtual bool IsFly() const = 0;
    virtual HIT_CATCH_SPEED_TYPE SpeedType() const = 0;
    virtual bool IsCatchFail() const = 0;

    // The plan itself for the catch acts and the peer; null without one.
    virtual const DHitCatchInfo* GetCatchInfo() const { return nullptr; }
    // Unit ground direction of the catcher's approach; zero without a decision.
    virtual Engine::Vector3 GetMoveVector() const { return Engine::Vector3::zero; }
    virtual bool IsLinedrive() const { return false; }
    virtual bool IsToEndMotion() const { return false; }
    // Inside the running or diving catch's delay after the catch time, on the defence clock.
    virtual bool IsOnRunningCatch() const { return false; }
    virtual bool IsOnDivingCatch() const { return false; }
    virtual bool IsDivingCatchMotion() const { return false; }
};

// The chase of a loose ball; a juggle runs through it too.
class IDLoseBallCatchManager : public IDCatchRecordManager {
public:
    virtual bool OnJuggle() const = 0;
};

// What a fielder's current formation behaviour shows the other parts: its kind and end point.
struct FormationStep {
    FIELD_FORMATION_BEHAVIOUR kind = FIELD_FORMATION_BEHAVIOUR::None;
    Engine::Vector3 endPos;
};

// Positions and duties of the fielders who do not play the ball.
class IDFieldFormationManager {
public:
    // The formation events the defence manager tells apart.
    static constexpr int Pitcher_Hold = 2;
    static constexpr int Runner_Steal = 4;

    virtual ~IDFieldFormationManager() = default;
    virtual void Reset(bool ResetBaseOwner, bool ResetRecivedPacket) = 0;
    virtual void OnEvent(int formationEvent) = 0;
    virtual int GetCurEvent() const = 0;
    // Runners may be absent.
    virtual void OnFormationShift(const FormationData& formation, bool bHomerunFormation, IRunnerAI* runner1B,
                                  IRunnerAI* runner3B) = 0;
    virtual void Update(float curTime) = 0;
    virtual void ReCalcCurTime(float elapsed) = 0;
    // Drops the catch-end behaviour reserved for the fielder; a formation without them keeps none.
    virtual void RemoveReserveCatchEndBehaviour(IDefensePlayer* /*player*/) {}
    // The primary (or, with bSecond, the secondary) owner of a base or the relay point; none
    // until the formation assigns owners.
    virtual DPlayer* GetBaseOwner(MBaseType /*base*/, bool /*bSecond*/) const { return nullptr; }
    // While set, only the formation host decides behaviours; the other client plays what it receives.
    virtual void SetFieldFormation_ByHost(bool /*flag*/) {}
    // A one-fielder event (a loose-ball chase, the end acts, a backup stop); the fielder may be absent.
    virtual void OnEventPlayer(FIELD_FORMATION_EVENT /*event*/, DPlayer* /*p*/, MBaseType /*base*/,
                               float /*startDelay*/) {}
    // Bars the fielder's reserved behaviour from starting at or after fTime; a fielder given a real
    // play calls it.
    virtual void RemoveReserveFormationBehaviour(DPlayer* /*player*/, float /*fTime*/, bool /*noUpdate*/) {}
    // The base named by the runner event about to be raised.
    virtual void SetRunnerParameterBase(MBaseType /*base*/) {}
    virtual void OnSecondRelaySetup() {}
    // A behaviour the formation host sent.
    virtual void RecieveFormationBehaviour(const EventFormationBehav& /*record*/) {}
    // The fielder's current behaviour; none for an absent fielder, one without a behaviour, or a
    // formation that keeps none.
    virtual std::optional<FormationStep> CurrentBehaviourOf(const DPlayer* /*player*/) const { return std::nullopt; }
};

class IDThrowManager : public DManagerBase {
public:
    // The fielder of the current throw; none before a throw is set up.
    virtual E_PLAYER_POSITION ThrowPlayer() const { return E_PLAYER_POSITION::ePP_NONE; }
    // What the formation and the plays read of the current throw; neutral without one.
    virtual MBaseType ThrowTargetBase() const { return MBaseType::None; }
    virtual bool IsHoldThrow() const { return false; }
    virtual bool IsJuggleThrow() const { return false; }
    virtual bool IsThrowWideNow() const { return false; }
    virtual bool IsRoundingThrow() const { return false; }
    // The catcher's throw to the left after blocking a ball.
    virtual bool IsCatcherNotoutBlockThrow_L() const { return false; }
    // Defence-clock times of the motion start, the release and the end of the follow-through.
    virtual float MotionStartTime() const { return -1.0f; }
    virtual float ReleaseTime() const { return -1.0f; }
    virtual float FollowThroughEndTime() const { return 0.0f; }
    // Plays the set-up throw out: its acts, motion start, release, catch or miss. Nothing
    // without a set-up.
    virtual void Throw_Action() {}
    // The release, also run by the defence's fixed step when its timer is overdue.
    virtual void OnThrowBallStart() {}
};

class IDThrowCatchManager : public DManagerBase {
public:
    virtual E_PLAYER_POSITION Receiver() const = 0;
    // What the formation reads of the current reception; neutral without one.
    virtual E_PLAYER_POSITION Thrower() const { return E_PLAYER_POSITION::ePP_NONE; }
    virtual MBaseType CatchBase() const { return MBaseType::None; }
    virtual bool IsTagNeedCatch() const { return false; }
    virtual DEFENSE_DIRECTION CatchDir() const { return DEFENSE_DIRECTION::None; }
    virtual bool IsRunCatchNow() const { return false; }
    virtual bool IsThrowWideCatch() const { return false; }
    virtual bool IsRoundingCatch() const { return false; }
    virtual bool IsCatchMissNow() const { return false; }
    // A pick-off throw of the pitcher.
    virtual bool IsHold() const { return false; }
    // Defence-clock time at which the receiver's catch motion starts; the largest float without one.
    virtual float CatchAnimationStart() const { return 3.4028235e38f; }
};

class IDTagManager : public DManagerBase {
public:
    virtual MBaseType TagBase() const = 0;
    virtual float StartTime() const = 0;
    // False once the tag can no longer succeed.
    virtual bool Update(float curTime) = 0;
    // The tagging fielder and the runner to tag of the current record; ePP_NONE without one.
    virtual E_PLAYER_POSITION TagPlayer() const { return E_PLAYER_POSITION::ePP_NONE; }
    virtual E_PLAYER_POSITION TargetRunnerRole() const { return E_PLAYER_POSITION::ePP_NONE; }
    // Defence-clock time of the tag action; -1 without a record.
    virtual float TagTime() const { return -1.0f; }
};

// The ball holder's own run to a base.
class IDRunToBaseManager : public DManagerBase {
public:
    // The running fielder of the current record; ePP_NONE without one.
    virtual E_PLAYER_POSITION RunPlayer() const { return E_PLAYER_POSITION::ePP_NONE; }
    // The base he runs to; None without a record.
    virtual MBaseType RunBase() const { return MBaseType::None; }
    // Defence-clock time he reaches the base; -1 without a record.
    virtual float RunReachTime() const { return -1.0f; }
    // He runs there to tag rather than to step on the base.
    virtual bool RunForTag() const { return false; }
};

// The delayed re-check of a ball holder who made no play.
class IDCatchIdleManager : public DManagerBase {
public:
    // The fielder may be absent.
    virtual void Setup(IDefensePlayer* player, float delay) = 0;
    // True on the step the idle time has passed.
    virtual bool Update() = 0;
};

// The base the user chose.
class IDUserControllManager {
public:
    virtual ~IDUserControllManager() = default;
    virtual void SetReserveBase(MBaseType base) = 0;
    virtual MBaseType GetReservedBase() const { return MBaseType::None; }
    // True when the press can be acted on now; without a manager to reserve it, always.
    virtual bool OnBaseButton(MBaseType /*Base*/) { return true; }
};

// Charges fielders with errors after a juggle, a fumble or a missed throw.
class IDErrorJudgeManager : public DManagerBase {
public:
    // The fielder may be absent in each.
    virtual void RecordBeforeError(DPlayer* /*target*/) {}
    virtual void Judge(DPlayer* /*target*/) {}
    // A thrown ball to `base` was missed by `target`.
    virtual void ThrowErrorJudge(DPlayer* /*target*/, MBaseType /*base*/) {}
};

}  // namespace Vesk::Mechanism
