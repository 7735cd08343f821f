#pragma once

#include "mechanism/defense/DefenderPlayRecords.h"
#include "mechanism/plays/DNextPlay.h"

namespace Vesk::Mechanism {

class DThrowCatchManager;
class DThrowManager;
class DefenseManager;

// The next play's actions bound to the defence manager's own parts: throws and their receptions
// through the throw managers, the juggle through the act and loose-ball managers, runs and tags
// through the later plays; it also plays the throws received from the controlling client. One per
// defence manager, which owns it; a part the manager lacks makes its set-ups answer false and its
// actions do nothing.
class DNextPlayActions : public IDNextPlayActions, public IDefenderThrowReceiver {
public:
    explicit DNextPlayActions(DefenseManager& dm) : dManager(dm) {}

    bool BaseTagDefense(DBaseDefenseTimeInfo& entry) override;
    bool SetupRunToBase(const DBaseDefenseTimeInfo& entry, float curTime) override;
    void RunToBase_Action() override;
    void SendRunToBase() override;

    bool SetupThrow(DBaseDefenseTimeInfo*& entry, bool onBaseCatch) override;
    bool SetupThrow_Juggle(DPlayer& from, DPlayer& to, float startTime) override;
    bool SetupThrow_Rounding(DPlayer& from, DPlayer& to, float startTime, bool alreadyRounding) override;
    ThrowView CurrentThrow() const override;
    void Throw_Action() override;
    void SetupThrowCatch(const DBaseDefenseTimeInfo& entry, float curTime, bool onBaseCatch, bool throwWide,
                         bool toEndMotion, bool tossCatch, int bangBang, E_PLAYER_POSITION bangBangRunner) override;
    void SetupThrowCatch_Rounding(DPlayer& receiver, DPlayer& thrower, float time) override;
    void RoundingReadyAct(DPlayer& receiver, DPlayer& thrower, float time) override;
    void SendThrow() override;
    int IsBangBangPlayAtHomeTag(MBaseType base, bool throwWide, float remaining,
                                E_PLAYER_POSITION& runner) const override;
    void RemoveReserveFormationBehaviour(DPlayer& player, float fromTime) override;

    void MarkJuggled() override;
    void JuggleAct(DPlayer& juggler, Engine::Vector3 target, float time) override;
    void LaunchLooseBall(DPlayer& juggler, float verticalAngle, float force, float directionAngle) override;
    void JuggleChaseCatch(DPlayer& chaser) override;

    // A received throw: reserved until its thrower holds the ball (logged), then played as a
    // juggle, a rounding throw or an ordinary one. A record naming no fielder, a base outside
    // 0..8 or a value that is not finite is dropped with a logged error.
    void OnDefenderThrow(const EventDefenderThrow& packet) override;

private:
    DThrowManager* Throw() const;
    DThrowCatchManager* Catch() const;

    DefenseManager& dManager;
};

}  // namespace Vesk::Mechanism
