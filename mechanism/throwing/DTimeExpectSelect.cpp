// The choice of the best play among the expected-time records.
#include "mechanism/throwing/DTimeExpectManager.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DThrowFunc.h"
#include "mechanism/throwing/DTimeExpectFunc.h"

#include <limits>

namespace Vesk::Mechanism {

namespace {

using BoardReads::Outs;
using BoardReads::StealLike;
using TimeExpect::InfielderActor;
using TimeExpect::InfielderByPosition;
using TimeExpect::Largest;

using S = DEFENSE_STATE_TYPE;
using Runner = DTimeExpectManager::Runner;
// Least horizontal distance, in world units, that a runner must still be from the base ahead to
// count as a decoy in CheckWaitForFakeRunning.
constexpr float DecoyMinDist = 10.0f;

MBaseType B(int b) { return static_cast<MBaseType>(b); }
// An empty optional counts as inactive, so a caller that has passed this test may dereference the
// runner.
bool Active(const Runner& r) { return r && r->Active(); }
bool ActiveOrInBox(const Runner& r) { return r && r->ActiveOrInBox(); }

}  // namespace

float DTimeExpectManager::DefenseFromNow(MBaseType base, bool force) const {
    const DBaseDefenseTimeInfo* r = Record(base);
    if (!r || r->Type == S::None) return Largest;
    return r->GetReachTimeFromNow(dManager.CurTime(), force);
}

float DTimeExpectManager::Remain(const Runner& r, MBaseType base) {
    // A missing runner has -1 seconds left, so a defence time of zero or more never beats him.
    return r ? IDRunnerFacts::RemainTime(*r, base) : -1.0f;
}

// Tries the plays from most to least specific, and the first that fits wins. The records are read
// without null tests, so all of them must have been made before this is called.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_Situation(bool userControl, MBaseType arriveBase,
                                                                     bool checkforError) {
    DBaseDefenseTimeInfo* home = Record(MBaseType::BaseH);
    // A close tag play at home overrides everything else, even three outs. This return comes
    // before the resets below, so BestDefense and tightTargetMargin keep their earlier values.
    if (home->HomeTagBangBangPlay && home->Type == S::Tag) return home;
    // With a margin of zero, CheckBestDefenseBase can no longer report a near miss, because both
    // of its comparisons become the same.
    tightTargetMargin = checkforError ? 0.0f : DDefine::Defense_Tight_Margin;
    // Only SelectBestDefense_General fills this in. The other plays returned below leave it at
    // None, so callers must use the returned pointer.
    BestDefense = MBaseType::None;
    if (Outs() > 2) return nullptr;

    const IDRunnerFacts& runners = Instance::RUNNER_FACTS();
    // The base picked by the user comes first, but only for a tag on an unforced runner. The
    // defence may arrive later than he does by less than tightTargetMargin.
    if (userControl && BaseNumber(arriveBase) >= 1 && BaseNumber(arriveBase) <= 4) {
        const Runner r = runners.BaseAheadRunner(arriveBase);
        const DBaseDefenseTimeInfo* rec = Record(arriveBase);
        if (Active(r) && !r->isForce && rec->Type == S::Tag &&
            DefenseFromNow(arriveBase, false) - tightTargetMargin < Remain(r, arriveBase)) {
            return Record(arriveBase);
        }
    }
    const Runner toH = runners.BaseAheadRunner(MBaseType::BaseH);
    const Runner to3 = runners.BaseAheadRunner(MBaseType::Base3);
    const Runner to2 = runners.BaseAheadRunner(MBaseType::Base2);
    const Runner to1 = runners.BaseAheadRunner(MBaseType::Base1);
    DBaseDefenseTimeInfo* first = Record(MBaseType::Base1);

    // On a steal-like play the force at first, the double play and the wait for a decoy are all
    // skipped.
    if (StealLike()) {
        if (checkforError) return SelectBestDefense_General();
    } else {
        // Force at first with two outs.
        if (to1 && Outs() == 2 && ActiveOrInBox(to1) && InfielderByPosition(first->Player) &&
            DefenseFromNow(MBaseType::Base1, to1->isForce) < Remain(to1, MBaseType::Base1)) {
            return first;
        }
        // The second throw of a double play under way.
        if (SetupDouble_ && SetupDoubleThrower_ && SetupDoubleThrower_ == first->Player) {
            // The setup is used up whether or not the throw is still in time, so one lead out
            // offers its relay to first once. It was armed by ChooseDoublePlay, and matches when
            // the fielder who took that throw is now the one acting for first.
            SetupDouble_ = false;
            SetupDoubleThrower_ = nullptr;
            if (to1 && !to1->isScore && (!to1->isBaseReach || to1->InBox()) &&
                Remain(to1, MBaseType::Base1) > DefenseFromNow(MBaseType::Base1, to1->isForce)) {
                return first;
            }
        }
        // This must run before the checks below, as it also recomputes b21Double_ and b41Double_,
        // clearing them when no double play is on.
        if (DBaseDefenseTimeInfo* dp = ChooseDoublePlay(Outs())) return dp;
        if (checkforError) return SelectBestDefense_General();
        // Null here means hold the ball, not that no play was found.
        if (CheckWaitForFakeRunning(to1, to2, to3, toH)) return nullptr;
    }
    // The margin is added to the runner's time, so a throw home is still tried when it would
    // arrive slightly after him.
    if (CheckOnlyRunnerToHomeThrow(to1, to2, to3, toH) && InfielderActor(home->Player) &&
        DefenseFromNow(MBaseType::BaseH, false) < Remain(toH, MBaseType::BaseH) + DDefine::Defense_Tight_Margin_Home) {
        return home;
    }
    MBaseType tagTarget = MBaseType::None;
    // Record(tagTarget) is read only after the check succeeds, which guarantees a target of
    // second, third or home.
    if (CheckOnlyRunnerTag(to1, to2, to3, toH, tagTarget) && InfielderActor(Record(tagTarget)->Player)) {
        return Record(tagTarget);
    }
    return SelectBestDefense_General();
}

// Looks for a force at second or home followed by a relay to first that beats both runners. On
// success it arms SetupDouble_ for the second throw; otherwise it returns null and leaves an
// earlier setup untouched.
DBaseDefenseTimeInfo* DTimeExpectManager::ChooseDoublePlay(int outs) {
    b21Double_ = false;
    b41Double_ = false;
    float t21 = 0.0f;
    float t41 = 0.0f;
    const IDRunnerFacts& runners = Instance::RUNNER_FACTS();
    const Runner to1 = runners.BaseAheadRunner(MBaseType::Base1);
    // A batter still in the box counts as on his way to first even when isBaseReach is set.
    const bool firstForced =
        to1 && !to1->isOut && !to1->isScore && to1->isForce && (!to1->isBaseReach || to1->InBox());
    // The lead runner forced out at `lead`, then the relay on to first.
    auto tryDouble = [&](MBaseType lead, bool& possible, float& total) {
        const Runner r = runners.BaseAheadRunner(lead);
        if (!Active(r) || !r->isForce || !firstForced) return;
        const float d = DefenseFromNow(lead, true);
        if (!(d < Remain(r, lead))) return;
        float flight = 0.0f;
        // The relay is timed as thrown by the fielder who receives the first throw, from the lead
        // base itself. If no throw time can be worked out, the double play is dropped.
        if (!DThrowFunc::CalcThrowTime(Record(lead)->Target, Utility::GetBasePos(lead),
                                       Utility::GetBasePos(MBaseType::Base1), MBaseType::Base1, flight, true)) {
            return;
        }
        // Time until the ball reaches first. With d = 1.0 and flight = 0.8 this is 2.05 plus
        // General_Throw_Time, and the runner to first must need longer than that.
        total = d + 0.25f + DDefine::General_Throw_Time + flight;
        if (total < Remain(to1, MBaseType::Base1)) {
            possible = true;
        } else {
            total = 0.0f;
        }
    };
    tryDouble(MBaseType::Base2, b21Double_, t21);
    tryDouble(MBaseType::BaseH, b41Double_, t41);
    if (!b21Double_ && !b41Double_) return nullptr;
    MBaseType lead;
    // With an out already made, second is preferred whatever the times. With none out, home is
    // taken only when strictly quicker: t21 = 3.1 and t41 = 2.9 give home, while a tie gives
    // second.
    if (outs >= 1) {
        lead = b21Double_ ? MBaseType::Base2 : MBaseType::BaseH;
    } else if (b41Double_ && t41 < t21) {
        lead = MBaseType::BaseH;
    } else {
        lead = b21Double_ ? MBaseType::Base2 : MBaseType::BaseH;
    }
    DBaseDefenseTimeInfo* chosen = Record(lead);
    SetupDouble_ = true;
    // The receiver of this first throw is remembered, so that SelectBestDefense_Situation can
    // recognise him when he has the relay to make.
    SetupDoubleThrower_ = chosen->Target;
    return chosen;
}

// True when an unforced runner to home or third is beaten by a wide margin while still far from
// the base, and a runner behind him is beaten too. Throwing at once would suit the lead runner, so
// the caller waits.
bool DTimeExpectManager::CheckWaitForFakeRunning(const Runner& RunnerTo1, const Runner& RunnerTo2,
                                                 const Runner& RunnerTo3, const Runner& RunnerToH) const {
    auto beaten = [this](const Runner& r, MBaseType b) {
        return Active(r) && DefenseFromNow(b, r->isForce) < Remain(r, b);
    };
    auto decoy = [this](const Runner& r, MBaseType b) {
        return Active(r) && !r->isForce &&
               DefenseFromNow(b, false) + DDefine::FakeRunnerCheckTimeMargin < Remain(r, b) &&
               DTimeExpectFunc::HorizontalDistance(r->foot, Utility::GetBasePos(b)) > DecoyMinDist;
    };
    if (decoy(RunnerToH, MBaseType::BaseH)) {
        if (beaten(RunnerTo1, MBaseType::Base1)) return true;
        if (beaten(RunnerTo2, MBaseType::Base2)) return true;
    }
    // For a decoy at third only the runner to first matters; for one at home, the runners to first
    // and second both do.
    return RunnerTo1 && decoy(RunnerTo3, MBaseType::Base3) && beaten(RunnerTo1, MBaseType::Base1);
}

// The other three runners are not looked at, despite the parameters. The runner must be unforced
// and actually running home, and the record must be a throw.
bool DTimeExpectManager::CheckOnlyRunnerToHomeThrow(const Runner& /*RunnerTo1*/, const Runner& /*RunnerTo2*/,
                                                    const Runner& /*RunnerTo3*/, const Runner& RunnerToH) const {
    const DBaseDefenseTimeInfo* home = Record(MBaseType::BaseH);
    return home && Active(RunnerToH) && home->Type == S::Throw && home->Player && !RunnerToH->isForce &&
           RunnerToH->runState == RunDirection::RunToH;
}

// Succeeds when exactly one runner counts and the fielder at his base is ready to tag him. On
// failure target is None.
bool DTimeExpectManager::CheckOnlyRunnerTag(const Runner& RunnerTo1, const Runner& RunnerTo2, const Runner& RunnerTo3,
                                            const Runner& RunnerToH, MBaseType& target) const {
    target = MBaseType::None;
    int count = 0;
    MBaseType candidate = MBaseType::None;
    if (RunnerTo1 && !RunnerTo1->isOut && !RunnerTo1->isScore && !RunnerTo1->isBaseReach) ++count;
    const Runner* byBase[] = {&RunnerTo2, &RunnerTo3, &RunnerToH};
    for (int b = 2; b <= 4; ++b) {
        const Runner& r = *byBase[b - 2];
        if (!r || r->isOut || r->isScore) continue;
        const DBaseDefenseTimeInfo* rec = Record(B(b));
        const bool ready = rec->Type == S::Tag && rec->Player && !r->isBaseCatchOutState &&
                           rec->Player->State == S::ThrowCatch;
        if (ready) candidate = B(b);
        // A runner who has reached his base normally doesn't count, but does if a tag on him is
        // ready. A ready tag at third with another runner still short of second gives a count of
        // 2, hence no play.
        if (ready || !r->isBaseReach) ++count;
    }
    if (candidate == MBaseType::None || count != 1) return false;
    target = candidate;
    return true;
}

// Walks the bases from first to home. Each beaten runner overwrites BestDefense, so with runners
// beaten at first and third the answer is third.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_General() {
    BestDefense = MBaseType::None;
    if (Outs() > 2) return nullptr;
    const IDRunnerFacts& runners = Instance::RUNNER_FACTS();
    MBaseType prev = MBaseType::None;
    const Runner to1 = runners.BaseAheadRunner(MBaseType::Base1);
    if (ActiveOrInBox(to1) && !(to1->InBox() && StealLike()) && InfielderByPosition(Record(MBaseType::Base1)->Player)) {
        prev = CheckBestDefenseBase(MBaseType::Base1, MBaseType::None, to1->isForce);
    }
    for (int b = 2; b <= 4; ++b) {
        const Runner r = runners.BaseAheadRunner(B(b));
        if (Active(r)) prev = CheckBestDefenseBase(B(b), prev, r->isForce);
    }
    if (BestDefense != MBaseType::None) return Record(BestDefense);
    // With no runner beaten, a ball holder who is not an infielder sends the ball to the relay
    // man, even if there was a near miss. Null is returned instead while the hit manager reports
    // IsToEndMotion.
    if (!Utility::IsInFielder(dManager.BallHavePlayer())) {
        const IDHitCatchManager* hit = dManager.HIT_CATCH_MANAGER();
        if (hit && hit->IsToEndMotion()) return nullptr;
        BestDefense = MBaseType::Relay;
        return Record(MBaseType::Relay);
    }
    // An infielder goes for the near miss furthest along the bases.
    if (prev != MBaseType::None) {
        BestDefense = prev;
        return Record(prev);
    }
    // Last resort: a tag already being held for. The highest such base wins.
    for (int b = 1; b <= 4; ++b) {
        const DBaseDefenseTimeInfo* rec = Record(B(b));
        if (rec->HoldThrowCatch && rec->Type == S::Tag) BestDefense = B(b);
    }
    return BestDefense == MBaseType::None ? nullptr : Record(BestDefense);
}

// Has two results: a clear win goes into BestDefense, while the return value carries the latest
// near miss on to the next call. If the margin were 0.2 and the runner had 1.4 left, a defence
// time of 1.3 would win, 1.5 would return targetBase and 1.7 would return prevTarget.
MBaseType DTimeExpectManager::CheckBestDefenseBase(MBaseType targetBase, MBaseType prevTarget, bool runnerForce) {
    const float remain = Remain(Instance::RUNNER_FACTS().BaseAheadRunner(targetBase), targetBase);
    const float defense = DefenseFromNow(targetBase, runnerForce);
    if (defense < remain) {
        BestDefense = targetBase;
        return prevTarget;
    }
    if (defense - tightTargetMargin < remain) return targetBase;
    return prevTarget;
}

}  // namespace Vesk::Mechanism
