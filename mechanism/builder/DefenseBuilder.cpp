/*
 * Builds the defence manager's parts from given factories or, where a slot is empty, from the real
 * classes. The constructor stores the factories and runs Initialize, which creates the parts in a
 * fixed order and hands each one the manager itself. Some parts also take pointers to others, so
 * the order cannot be changed freely.
 */
#include "mechanism/defense/DefenseManager.h"

#include "mechanism/catching/DActManager.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "mechanism/defense/DCatchIdleManager.h"
#include "mechanism/defense/DUserControllManager.h"
#include "mechanism/defense/IDefensePlays.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/plays/DErrorJudgeManager.h"
#include "mechanism/plays/DNextPlayActions.h"
#include "mechanism/plays/DefensePlays.h"
#include "mechanism/plays/DefenseRunTagPlays.h"
#include "mechanism/throwing/DRunToBaseManager.h"
#include "mechanism/throwing/DTagManager.h"
#include "mechanism/throwing/DThrowCatchManager.h"
#include "mechanism/throwing/DThrowManager.h"
#include "mechanism/throwing/DTimeExpectManager.h"

#include <memory>
#include <utility>

namespace Vesk::Mechanism {

namespace {

template <class T>
std::unique_ptr<T> Make(const DefenseManager::Factory<T>& factory, DefenseManager& manager) {
    // Initialize calls this only for filled slots, so a null result there can come only from a
    // factory that itself returns null.
    return factory ? factory(manager) : nullptr;
}

}  // namespace

DefenseManager::DefenseManager(Parts parts) : parts_(std::move(parts)) { Initialize(); }

// Defaulted here, where the part classes are complete, as unique_ptr needs them to be when it
// deletes them.
DefenseManager::~DefenseManager() = default;

void DefenseManager::Initialize() {
    // Each part receives the manager while it is still being built, so a part's constructor can
    // count only on the parts created before it.
    const Parts& p = parts_;
    // The defence's own parts are built in; a test's factory replaces any of them.
    timeExpect_ = p.timeExpect ? Make(p.timeExpect, *this) : std::make_unique<DTimeExpectManager>(*this);
    act_ = p.act ? Make(p.act, *this) : std::make_unique<DActManager>(*this);
    hitCatch_ = p.hitCatch ? Make(p.hitCatch, *this) : std::make_unique<DHitCatchManager>(*this);
    fieldFormation_ = p.fieldFormation ? Make(p.fieldFormation, *this) : DFieldFormationManager::Factory()(*this);
    throw_ = p.throwManager ? Make(p.throwManager, *this) : std::make_unique<DThrowManager>(*this);
    throwCatch_ = p.throwCatch ? Make(p.throwCatch, *this) : std::make_unique<DThrowCatchManager>(*this);
    runToBase_ = p.runToBase ? Make(p.runToBase, *this) : std::make_unique<DRunToBaseManager>(*this);
    userControl_ = p.userControl ? Make(p.userControl, *this) : std::make_unique<DUserControllManager>(*this);
    // Must follow throwCatch_, whose view the real tag manager takes; the cast gives null when a
    // replacement does not implement that interface.
    tag_ = p.tag ? Make(p.tag, *this)
                 : std::make_unique<DTagManager>(*this, dynamic_cast<const IDTagThrowCatchView*>(throwCatch_.get()));
    catchIdle_ = p.catchIdle ? Make(p.catchIdle, *this) : std::make_unique<DCatchIdleManager>(*this);
    loseBallCatch_ = p.loseBallCatch ? Make(p.loseBallCatch, *this) : std::make_unique<DLoseBallCatchManager>(*this);
    errorJudge_ = p.errorJudge ? Make(p.errorJudge, *this) : std::make_unique<DErrorJudgeManager>(*this);
    // This part and the next have no factory slot and are built even when the plays are replaced.
    // DefensePlays takes pointers to both, so they come first.
    laterPlays_ = std::make_unique<DefenseRunTagPlays>(*this);
    nextActions_ = std::make_unique<DNextPlayActions>(*this);
    plays_ = p.plays ? Make(p.plays, *this)
                     : std::make_unique<DefensePlays>(*this, nextActions_.get(), laterPlays_.get());
    // Received throws for a fielder who holds the ball are played by the next-play actions.
    laterPlays_->SetThrowReceiver(nextActions_.get());
}

}  // namespace Vesk::Mechanism
