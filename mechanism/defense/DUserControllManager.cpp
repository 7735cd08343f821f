/*
 * Decides whether a base press by the user can start a play now or has to wait. The helpers read
 * the set-up and done flags of the catch, throw and run managers, with a null manager counting as
 * never set up, and OnBaseButton combines them with who holds the ball. A press that cannot act is
 * kept in ReservedBase.
 */
#include "mechanism/defense/DUserControllManager.h"

#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

namespace {
bool NotSetUpOrDone(const DManagerBase* m) { return !m || !m->SetupDone || m->PlayDone; }
bool SetUpAndDone(const DManagerBase* m) { return m && m->SetupDone && m->PlayDone; }
bool NotSetUp(const DManagerBase* m) { return !m || !m->SetupDone; }
}  // namespace

bool DUserControllManager::CatchDone() const {
    const IDLoseBallCatchManager* loose = dManager.LOSE_BALL_CATCH_MANAGER();
    return NotSetUpOrDone(dManager.HIT_CATCH_MANAGER()) && NotSetUpOrDone(loose) && !(loose && loose->OnJuggle());
}

bool DUserControllManager::ThrowsAndRunsDone() const {
    const DManagerBase* t = dManager.THROW_MANAGER();
    const DManagerBase* c = dManager.THROW_CATCH_MANAGER();
    // The throw and its catch must agree: both finished or both never started. A finished throw
    // whose catch is set up but not done fails both halves, because the ball is still on its way.
    const bool throwSettled = (SetUpAndDone(t) && SetUpAndDone(c)) || (NotSetUp(t) && NotSetUp(c));
    return throwSettled && NotSetUpOrDone(dManager.RUN_TO_BASE_MANAGER());
}

bool DUserControllManager::OnBaseButton(MBaseType Base) {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    bool ready = CatchDone();
    // In a steal scene, finished catches are not enough; the hub must also have flagged the steal,
    // hold or wild pitch.
    if (offense && offense->isStealScene()) ready = ready && info && info->StealOrHoldOrWildPitch;
    if (ready) ready = ThrowsAndRunsDone();

    if (dManager.BallHavePlayer() != E_PLAYER_POSITION::ePP_NONE) {
        // A fielder already in the ball-holding state can act even when the managers are not all
        // settled. With no holder, only the settled state lets the press through.
        const auto* holder = dynamic_cast<const DPlayer*>(dManager.GetDPlayer(dManager.BallHavePlayer()));
        if (ready || (holder && holder->IsBallHaveState())) return true;
    } else if (ready) {
        return true;
    }
    // A press for the base the ball is already flying to changes nothing.
    const IDThrowCatchManager* catching = dManager.THROW_CATCH_MANAGER();
    const auto* facts = dynamic_cast<const IDThrowCatchFacts*>(catching);
    const bool sameBaseInFlight = catching && catching->IsPending() && facts && facts->TargetBase() == Base;
    // A later press replaces an earlier reservation, so one base at most is waiting.
    if (!sameBaseInFlight) ReservedBase = Base;
    return false;
}

}  // namespace Vesk::Mechanism
