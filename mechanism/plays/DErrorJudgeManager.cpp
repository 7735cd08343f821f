/*
 * Compares the best defensive play before and after a fielder's mistake and charges him with an
 * error if the play got worse. RecordBeforeError must run first, as it stores the fielder, base
 * and double-play chances that Judge checks against a fresh choice. ThrowErrorJudge works without
 * that record.
 */
#include "mechanism/plays/DErrorJudgeManager.h"

#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DTimeExpectManager.h"

namespace Vesk::Mechanism {

void DErrorJudgeManager::Reset() {
    SetupDone = false;
    b21DoublePossible_ = false;
    b41DoublePossible_ = false;
    targetPlayer_ = nullptr;
    targetBase_ = MBaseType::None;
}

DErrorJudgeManager::BestPlay DErrorJudgeManager::SelectBest() const {
    BestPlay best;
    IDTimeExpectManager* expect = dManager->TIME_EXPECT_MANAGER();
    if (!expect) return best;
    const DBaseDefenseTimeInfo* entry = expect->SelectBestDefense_Situation(false, MBaseType::None, true);
    if (!entry) return best;
    best.base = entry->Base;
    // The double-play flags are what the choice just left on the time expectation.
    if (const auto* t = dynamic_cast<const DTimeExpectManager*>(expect)) {
        best.b21Double = t->b21Double();
        best.b41Double = t->b41Double();
    }
    return best;
}

void DErrorJudgeManager::RecordBeforeError(DPlayer* target) {
    if (!target) return;
    SetupDone = true;
    targetPlayer_ = target;
    // If no play is found, the base stays None and Judge charges nothing.
    targetBase_ = MBaseType::None;
    const BestPlay before = SelectBest();
    if (before.base == MBaseType::None) return;
    b21DoublePossible_ = before.b21Double;
    b41DoublePossible_ = before.b41Double;
    targetBase_ = before.base;
}

void DErrorJudgeManager::Judge(DPlayer* target) {
    if (!SetupDone || !target || target != targetPlayer_) return;
    const BestPlay after = SelectBest();
    // A double play counts as lost even if the best base is the same: Base2 with b21Double before
    // and Base2 without it after is an error.
    const bool doubleLost = (b21DoublePossible_ && !after.b21Double) || (b41DoublePossible_ && !after.b41Double);
    if (targetBase_ != MBaseType::None && (after.base != targetBase_ || doubleLost)) targetPlayer_->AddErrorCount();
}

void DErrorJudgeManager::ThrowErrorJudge(DPlayer* target, MBaseType Base) {
    // Only a real base: no runner heads for "no base".
    if (!target || Base < MBaseType::Base1 || Base > MBaseType::BaseH) return;
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    if (!offense || offense->GetRunnerAheadToBase(Base) == E_PLAYER_POSITION::ePP_NONE) return;
    // A missed throw adds a count only to a fielder who has none yet, whereas Judge adds to an
    // existing count.
    if (target->ErrorCount() < 1) target->AddErrorCount();
}

}  // namespace Vesk::Mechanism
