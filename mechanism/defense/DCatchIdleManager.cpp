/*
 * Keeps a snapshot of the lead runners at the four bases and reports when the current ones no
 * longer match it. Setup takes the snapshot, Check compares, and Update runs the comparison at
 * intervals on the defence clock. After a change Update takes a fresh snapshot for the same
 * player, and until Setup has run with a player it returns false.
 */
#include "mechanism/defense/DCatchIdleManager.h"

#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"

namespace Vesk::Mechanism {

namespace {
constexpr MBaseType kBases[] = {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH};
}  // namespace

DCatchIdleManager::DCatchIdleManager(DefenseManager& cm) : dManager(&cm) { Reset(); }

void DCatchIdleManager::Reset() {
    SetupDone = false;
    Player_ = nullptr;
    LastCheckTime_ = 0.0f;
    baseAheadRunner.clear();
    baseAheadRunnerState.clear();
}

float DCatchIdleManager::Now() const { return dManager->CurTime(); }

RunnerAI* DCatchIdleManager::AheadRunner(MBaseType base) { return RunnerAIFunc::GetBaseAheadRunner(base, false); }

void DCatchIdleManager::Setup(IDefensePlayer* player, float CheckTimeDelay) {
    if (!player) return;
    Reset();
    Player_ = player;
    SetupDone = true;
    // The delay pushes the first check back: with a delay of 2 it comes later than 2 +
    // Idle_Check_Time from now.
    LastCheckTime_ = Now() + CheckTimeDelay;
    for (MBaseType base : kBases) {
        const RunnerAI* r = AheadRunner(base);
        // A runner who is out, has scored or has reached his base leaves no entry, which sends
        // Check to its second case for that base.
        if (!r || r->isOut() || r->isScore() || r->isBaseReach()) continue;
        baseAheadRunner[base] = r->playerRole();
        baseAheadRunnerState[base] = r->runState();
    }
}

bool DCatchIdleManager::Check() const {
    for (MBaseType base : kBases) {
        const RunnerAI* now = AheadRunner(base);
        const auto recorded = baseAheadRunner.find(base);
        if (recorded != baseAheadRunner.end()) {
            if (!now || now->playerRole() != recorded->second) return true;
            if (now->runState() != baseAheadRunnerState.at(base)) return true;
            // A recorded runner still in play always counts as a change.
            if (!now->isOut() || !now->isScore()) return true;
            if (!now->isBaseReach()) return true;
            continue;
        }
        // Without an entry, a runner counts as a change only while he is still on his way.
        if (!now || now->isOut() || now->isScore()) continue;
        if (!now->isBaseReach()) return true;
    }
    return false;
}

bool DCatchIdleManager::Update() {
    if (!SetupDone || !(Now() > LastCheckTime_ + DDefine::Idle_Check_Time)) return false;
    bool changed = false;
    if (Check()) {
        // Player_ is passed by value, so it survives the Reset inside Setup that nulls the field.
        Setup(Player_, 0.0f);
        changed = true;
    }
    // Moved on after a check without a change too, which keeps the interval between checks.
    LastCheckTime_ = Now();
    return changed;
}

}  // namespace Vesk::Mechanism
