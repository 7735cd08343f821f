#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/FormationEnums.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/formation/IFieldFormationEvents.h"

namespace Vesk::Mechanism {

class DFieldFormationManager;
class DPlayer;
class DefenseManager;

// The standard handling of the formation events: each event first reassigns base owners (on every
// client), then, where this client may decide behaviours, gives the fielders who are not playing
// the ball their behaviours. Batted-ball events, received behaviours and shifts are handled here
// too. It keeps no state of its own: everything lives on the manager it is handed.
class FieldFormationEvents : public IFieldFormationEvents {
public:
    void OnEvent(DFieldFormationManager& m, FIELD_FORMATION_EVENT event) override;
    void OnEventPlayer(DFieldFormationManager& m, FIELD_FORMATION_EVENT event, DPlayer* p, MBaseType base,
                       float startDelay) override;
    void OnFormationShift(DFieldFormationManager& m, const FormationData& formation, bool bHomerunFormation,
                          IRunnerAI* runner1B, IRunnerAI* runner3B) override;
    void Update_RecievedPacket(DFieldFormationManager& m, float curTime) override;

    // The bases that must be covered at once for the current batted ball or wild pitch.
    static void SetupToughCoverNeedBase(DFieldFormationManager& m);
    // An infielder's reaction to the batted ball: look, hustle or a run under a blooper.
    static void CheckHustleAction(DFieldFormationManager& m, DPlayer& v);
    // The pitcher's reaction; after a rewind the recorded one is played again.
    static void CheckPitcherHustleAtion(DFieldFormationManager& m, bool isRewind);
    // The owner steps off his bag for an arriving runner; false when he stays.
    static bool SetClearBase(DFieldFormationManager& m, MBaseType base);
    // The fielder covers the base the runner heads for; false when he cannot.
    static bool SetCoverNextBase(DFieldFormationManager& m, MBaseType base, DPlayer* f);

private:
    static void SetupPitcherMoundCheckExpection(DFieldFormationManager& m);
    // False when the event has been handled as another one (a foul ball).
    static bool OwnershipStage(DFieldFormationManager& m, FIELD_FORMATION_EVENT event);
    static void BehaviourStage(DFieldFormationManager& m, FIELD_FORMATION_EVENT event);

    static void OnPitcherThrowReady(DFieldFormationManager& m);
    static void OnPitcherHold(DFieldFormationManager& m);
    static void OnPitcherThrowMotionStart(DFieldFormationManager& m);
    static void OnRunnerSteal(DFieldFormationManager& m);
    static void OnStealDefense(DFieldFormationManager& m);
    static void OnWildPitch(DFieldFormationManager& m);
    static void OnThrowDecision(DFieldFormationManager& m);
    static void OnThrowBallStart(DFieldFormationManager& m);
    static void OnThrowBallAfter(DFieldFormationManager& m);
    static void OnThrowBallCatchMiss(DFieldFormationManager& m);
    static void OnDefenderRunToBase(DFieldFormationManager& m);
    static void OnRunnerReachBase(DFieldFormationManager& m);
    static void OnRunnerStartToBase(DFieldFormationManager& m);
    static void OnInningEnd(DFieldFormationManager& m);
    static void OnOutfielderDivingMiss(DFieldFormationManager& m);
    static void OnSecondRelaySetup(DFieldFormationManager& m);
    static void OnNotOut(DFieldFormationManager& m);
    static void BackupReadyStep(DFieldFormationManager& m);

    // The batted ball.
    static bool HitOwnership(DFieldFormationManager& m, FIELD_FORMATION_EVENT event);
    static void OnBatterHit(DFieldFormationManager& m);
    static void OnHitFoul(DFieldFormationManager& m);
    static void OnHitBallExpectDone(DFieldFormationManager& m);
    static void OnHitBallCatch(DFieldFormationManager& m);
    static void InfieldReaction(DFieldFormationManager& m);
    static void Dash(DFieldFormationManager& m, DPlayer& u);
    static void OutfieldConverge(DFieldFormationManager& m);

    // The base's owner, or its secondary owner standing in when the owner is missing or is
    // `busy`; null when the base has to be skipped.
    static DPlayer* ResolveOwner(DFieldFormationManager& m, MBaseType base, E_PLAYER_POSITION busy);
    static Engine::Vector3 EndActTarget(MBaseType base);
};

}  // namespace Vesk::Mechanism
