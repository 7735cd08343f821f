#pragma once

#include "core/EnumNames.h"
#include "engine/math/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/hub/MBaseType.h"

struct FormationData;

namespace Vesk::Mechanism {

class IDefensePlayer;
class IRunnerAI;

// How fast a batted-ball catcher may run.
VESK_ENUM(HIT_CATCH_SPEED_TYPE, int, (SafeSpeed, 1), (ToughSpeed, 2), (DynamicSpeed, 3), (Hustle, 4))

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

// Who fields a batted ball, where, when and how.
class IDHitCatchManager : public IDCatchRecordManager {
public:
    virtual bool HasMotionData() const = 0;
    // The planned catch takes the ball in the air.
    virtual bool IsFly() const = 0;
    virtual HIT_CATCH_SPEED_TYPE SpeedType() const = 0;
    virtual bool IsCatchFail() const = 0;
};

// The chase of a loose ball; a juggle runs through it too.
class IDLoseBallCatchManager : public IDCatchRecordManager {
public:
    virtual bool OnJuggle() const = 0;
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
};

class IDThrowManager : public DManagerBase {};

class IDThrowCatchManager : public DManagerBase {
public:
    virtual E_PLAYER_POSITION Receiver() const = 0;
};

class IDTagManager : public DManagerBase {
public:
    virtual MBaseType TagBase() const = 0;
    virtual float StartTime() const = 0;
    // False once the tag can no longer succeed.
    virtual bool Update(float curTime) = 0;
};

class IDRunToBaseManager : public DManagerBase {};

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
};

class IDErrorJudgeManager : public DManagerBase {};

}  // namespace Vesk::Mechanism
