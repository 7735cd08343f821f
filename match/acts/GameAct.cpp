/*
 * Builds the seven acts around one shared match manager, resets them between turns and forwards
 * the pre-pitch calls to the act concerned. The acts don't hold teams or match state themselves;
 * they reach them through the manager by way of the Act shortcuts, which give null when a link is
 * missing.
 */
#include "match/acts/GameAct.h"

#include "match/acts/Batting.h"
#include "match/acts/Change.h"
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/acts/Pitching.h"
#include "match/acts/Shift.h"
#include "match/acts/Steal.h"
#include "match/hub/GameManager.h"
#include "match/state/Team.h"

namespace Match {

GameAct::GameAct(GameManager* gameMgr)
    : pitching_(std::make_unique<Pitching>(gameMgr)),
      hold_(std::make_unique<Hold>(gameMgr)),
      steal_(std::make_unique<Steal>(gameMgr)),
      overLead_(std::make_unique<OverLead>(gameMgr)),
      batting_(std::make_unique<Batting>(gameMgr)),
      change_(std::make_unique<Change>(gameMgr)),
      shift_(std::make_unique<Shift>(gameMgr)) {
    // Puts the chosen pitch at its starting values, with the target on the strike zone's centre,
    // before anyone can read it.
    pitching_->Reset();
    batting_->Reset();
}

// Defined here, where the act types are complete; the header only declares them, and unique_ptr
// can't delete an incomplete type.
GameAct::~GameAct() = default;

void GameAct::Reset() {
    if (pitching_) pitching_->Reset();
    if (hold_) hold_->holdBase = BaseType::Max;
    if (batting_) batting_->Reset();
    if (change_) change_->Clear();
    if (shift_) shift_->shiftFormTID = 0;
}

void GameAct::OnStealRunner() {
    if (steal_) steal_->OnStealRunner();
}

void GameAct::OnOverLeadRunner() {
    if (overLead_) overLead_->OnOverLeadRunner();
}

void GameAct::OnHoldBase() {
    if (hold_) hold_->OnHoldBase();
}

bool GameAct::OnHoldActive() { return hold_ && hold_->OnActive(); }

GameInfo* GameAct::Act::gameInfo() const { return gameMgr ? gameMgr->gameInfo() : nullptr; }
GameForceSystem* GameAct::Act::gameForce() const { return gameMgr ? gameMgr->gameForce() : nullptr; }
Team* GameAct::Act::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Team* GameAct::Act::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }

// Asks the team afresh on each call, so after a substitution or a change of sides no stale player
// is returned.
Player* GameAct::Act::batter() const {
    const Team* team = attackTeam();
    return team ? team->curBatter() : nullptr;
}

Player* GameAct::Act::pitcher() const {
    const Team* team = defenseTeam();
    return team ? team->pitcher() : nullptr;
}

}  // namespace Match
