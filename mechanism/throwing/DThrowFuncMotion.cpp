/*
 * Picks the throwing motion for a fielder by running the rows of a condition table through a set
 * of tests and taking the first row that passes. SelectMotion does this for a throw already
 * described by a record and has a fixed row to fall back on, while SelectSpecialThrowMotion works
 * from loose values and returns null when nothing fits. The "Possible" functions turn that null
 * into a yes or no for one throw type each, and a small adapter offers them through an interface.
 * Rounding throws skip the condition table and get their motion ids from a switch. Random rolls
 * take part, so equal input can give different results.
 */
#include "mechanism/throwing/DThrowFunc.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "tables/motion/DThrowMotionConditionTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"

#include <cstddef>
#include <optional>

namespace Vesk::Mechanism {

namespace {

using ThrowCondition = THROW_CONDITION_TYPE;
using S = DEFENSE_STATE_TYPE;

constexpr float TwoStepMinDist = 50.0f;

// Two notions of infielder are in use: this one asks the actor and is false without one, the next
// asks the defence role. IsThrowType reads the first; the InFielder condition and the
// special-throw gates read the second.
bool ActorInfielder(const DPlayer& p) { return p.GetActor() && p.GetActor()->isInfielder(); }
bool PositionInfielder(const DPlayer& p) { return Utility::IsInFielder(p.DefenseRole()); }
bool PitcherOrCatcher(const DPlayer& p) {
    return p.DefenseRole() == E_PLAYER_POSITION::ePP_P || p.DefenseRole() == E_PLAYER_POSITION::ePP_C;
}

// With p equal to 1 the direction must be this side, with any other p it must not be. For dir
// Front and p = 0 the Front test fails and the Back test passes.
bool SideTest(int p, DEFENSE_DIRECTION dir, DEFENSE_DIRECTION side) { return (p == 1) == (dir == side); }

// Unlike SideTest, a parameter other than 1 does not exclude the base; it switches the condition
// off.
bool BaseTest(int p, MBaseType target, MBaseType base) { return p != 1 || target == base; }

// The tests both choices share; nullopt for the tests each does its own way.
std::optional<bool> CommonTest(ThrowCondition type, int p, const DPlayer& thrower, float dist, float angle, int r) {
    switch (type) {
        // Limits are inclusive: at p = 30 a distance of exactly 30 passes both DistMin and
        // DistMax. The angle limits below work the same way.
        case ThrowCondition::DistMin: return !(dist < static_cast<float>(p));
        case ThrowCondition::DistMax: return !(dist > static_cast<float>(p));
        // The roll is made once per selection and shared by all rows, so successive rows split it
        // between them: r = 45 fails a row with p = 30 and passes a later one with p = 60.
        case ThrowCondition::Random: return !(r > p);
        // Both catch kinds read the same StateParameter, so its value only counts together with
        // the matching state flag.
        case ThrowCondition::ThrowCatchType: return thrower.IsThrowCatchState && thrower.StateParameter == p;
        case ThrowCondition::HitCatchType: return thrower.IsHitCatchState && thrower.StateParameter == p;
        case ThrowCondition::MinAngle: return !(angle < static_cast<float>(p));
        case ThrowCondition::MaxAngle: return !(angle > static_cast<float>(p));
        case ThrowCondition::IsLeftHand: return (p != 0) == thrower.isLeftHand();
        default: return std::nullopt;
    }
}

// Dereferences info.Player without a check; SelectMotion has ruled out null before it runs this
// test.
bool NormalTest(ThrowCondition type, int p, const DThrowInfo& info, float dist, int r) {
    const DPlayer& thrower = *info.Player;
    if (const auto common = CommonTest(type, p, thrower, dist, info.LRAngle, r)) return *common;
    switch (type) {
        case ThrowCondition::Front: return SideTest(p, info.Dir, DEFENSE_DIRECTION::Front);
        case ThrowCondition::Back: return SideTest(p, info.Dir, DEFENSE_DIRECTION::Back);
        case ThrowCondition::ForeHand: return SideTest(p, info.Dir, DEFENSE_DIRECTION::ForeHand);
        case ThrowCondition::BackHand: return SideTest(p, info.Dir, DEFENSE_DIRECTION::BackHand);
        case ThrowCondition::InFielder: return (p == 1) == PositionInfielder(thrower);
        case ThrowCondition::ThrowType: return DThrowFunc::IsThrowType(info, p);
        case ThrowCondition::CatchRun: return (p == 1) == info.IsAfterRunningCatch;
        case ThrowCondition::Base1: return BaseTest(p, info.TargetBase, MBaseType::Base1);
        case ThrowCondition::Base2: return BaseTest(p, info.TargetBase, MBaseType::Base2);
        case ThrowCondition::Base3: return BaseTest(p, info.TargetBase, MBaseType::Base3);
        case ThrowCondition::BaseH: return BaseTest(p, info.TargetBase, MBaseType::BaseH);
        case ThrowCondition::RunnerRemainTime:
            // Passes when the remaining time is at most p: 2.5 against p = 3 passes, 3.5 does not.
            return !(Instance::RUNNER_FACTS().RemainTime(info.TargetBase) > static_cast<float>(p));
        case ThrowCondition::OnHitCatch: return (p != 0) == thrower.IsHitCatchState;
        // A condition type without a case counts as met, so it cannot reject a row.
        default: return true;
    }
}

// Judges a throw that has no record yet, so side, base, runner and infielder conditions reach the
// default and pass. A row can therefore match here that NormalTest would turn down. Mind the
// argument order: angle comes before dist here but after it in CommonTest, and both are floats, so
// a swap would compile.
bool SpecialTest(ThrowCondition type, int p, const DPlayer& player, float angle, float dist, int throwType, int r) {
    if (const auto common = CommonTest(type, p, player, dist, angle, r)) return *common;
    switch (type) {
        case ThrowCondition::ThrowType: return p == throwType;
        // Running-catch rows belong to normal throws only.
        case ThrowCondition::CatchRun: return false;
        default: return true;
    }
}

// Table order is priority: the first row whose conditions all hold wins, so specific rows must
// stand before general ones. A row with no conditions matches at once and hides the rows after it.
template <class Test>
const DThrowCondition* FirstRow(Test&& test) {
    for (const DThrowCondition& row : DThrowMotionConditionTBL::GetData()) {
        bool pass = true;
        // A negative Count would become a huge size_t if cast directly, so it is taken as zero.
        const std::size_t n = row.Count > 0 ? static_cast<std::size_t>(row.Count) : 0;
        for (std::size_t i = 0; i < n && pass; ++i) {
            // A row shorter than its count has no more conditions to fail.
            if (i >= row.ConditionType.size() || i >= row.ConditionParam.size()) break;
            pass = test(row.ConditionType[i], row.ConditionParam[i]);
        }
        if (pass) return &row;
    }
    return nullptr;
}

// The result can still be null if the fallback row is itself absent, so callers must allow for
// that.
const DThrowMotionInfo* MotionOr1(int id) {
    const DThrowMotionInfo* m = DThrowMotionInfoTBL::GetData(id);
    return m ? m : DThrowMotionInfoTBL::GetData(DThrowFunc::FallbackMotionRow);
}

// The special-throw checks behind the expected times' seam.
class MotionChecks : public IDThrowMotionChecks {
public:
    bool RunningThrowPossible(const DPlayer& p, Engine::Vector3 s, Engine::Vector3 t, float a) const override {
        return DThrowFunc::RunningThrowPossible(&p, s, t, a);
    }
    bool OF_DelayCancelThrowPossible(const DPlayer& p, Engine::Vector3 s, Engine::Vector3 t, float a) const override {
        return DThrowFunc::OF_DelayCancelThrowPossible(&p, s, t, a);
    }
    bool DivingThrowPossible(const DPlayer& p, Engine::Vector3 s, Engine::Vector3 t, float a) const override {
        return DThrowFunc::DivingThrowPossible(&p, s, t, a);
    }
    bool DivingTossPossible(const DPlayer& p, Engine::Vector3 s, Engine::Vector3 t, float a) const override {
        return DThrowFunc::DivingTossPossible(&p, s, t, a);
    }
};

}  // namespace

// Types can overlap, since each case reads its own flags: an infielder's cancelled-delay throw
// after a diving catch, without a toss, is both type 1 and type 6, and row order in the table
// decides between them. The easy-throw flags do not rule out type 0 either. Without a player the
// thrower counts as a right-handed non-infielder, and an unknown type matches.
bool DThrowFunc::IsThrowType(const DThrowInfo& info, int type) {
    const bool actorInfielder = info.Player && ActorInfielder(*info.Player);
    const bool left = info.Player && info.Player->isLeftHand();
    switch (type) {
        case 0:
            return !info.IsToss && !info.IsCancelDelay && !info.IsHold && !info.IsCatcherStealThrow &&
                   !info.IsCatcherNotoutBlockThrow_L && !info.IsCatcherNotoutBlockThrow_R;
        case 1: return actorInfielder && info.IsCancelDelay && !info.IsToss;
        case 2: return info.IsToss && !info.IsAfterDivingCatch;
        case 3: return info.IsHold && !left;
        case 4: return info.IsHold && left;
        case 5: return info.IsCatcherStealThrow;
        case 6: return info.IsCancelDelay && info.IsAfterDivingCatch && !info.IsToss;
        case 7: return info.IsCancelDelay && info.IsAfterDivingCatch && info.IsToss;
        case 8: return info.IsEasyTo1B_SS_3B;
        case 9: return info.IsEasyTo1B_Common;
        case 10: return info.IsEasyTo1B_P;
        case 11: return info.IsCancelDelay && !actorInfielder;
        case 12: return info.IsCatcherNotoutBlockThrow_L;
        case 13: return info.IsCatcherNotoutBlockThrow_R;
        default: return true;
    }
}

// The matched row offers two motions, Result and DoubleStepID, and a second step chooses between
// them. Distance is measured from the thrower's feet at the time of the call, so the target,
// direction and kind flags must be in the record beforehand. A missing record or thrower gives
// null; no matching row or an unknown id leads to the fallback row.
const DThrowMotionInfo* DThrowFunc::SelectMotion(const DThrowInfo* throwInfo, bool bWaitToThrow) {
    if (!throwInfo || !throwInfo->Player) return nullptr;
    const DThrowInfo& info = *throwInfo;
    const DPlayer& thrower = *info.Player;
    const int r = Engine::Random::Range(0, 100);
    const float dist = Engine::Vector3::Distance(thrower.GetFootStepPos(), info.TargetPos);
    const DThrowCondition* row = FirstRow([&](ThrowCondition type, int p) { return NormalTest(type, p, info, dist, r); });
    if (!row) return MotionOr1(DThrowFunc::FallbackMotionRow);
    int id = row->Result;
    // Waiting throwers are judged by distance alone: 50 keeps Result, 50.1 takes DoubleStepID. For
    // the others a fresh roll decides: at probability 30 a roll of 29 takes the double step and a
    // roll of 30 does not.
    const bool waiting = thrower.State == S::PitcherHold || thrower.State == S::CatcherCatch || bWaitToThrow;
    if (waiting) {
        // A thrower who stands and waits only takes the extra steps on a long throw.
        if (dist > TwoStepMinDist) id = row->DoubleStepID;
    } else if (thrower.Throw_TwoStep_Motion_Probability() > static_cast<float>(Engine::Random::Range(0, 100))) {
        id = row->DoubleStepID;
    }
    return MotionOr1(id);
}

// Null is an answer here, not an error: it tells the callers below that the throw is not
// available, so MotionOr1 must not be used in its place. A row without a ThrowType condition can
// match whatever type is asked for.
const DThrowMotionInfo* DThrowFunc::SelectSpecialThrowMotion(const DPlayer* player, float angle, float dist, int type) {
    if (!player) return nullptr;
    const int r = Engine::Random::Range(0, 100);
    const DThrowCondition* row =
        FirstRow([&](ThrowCondition c, int p) { return SpecialTest(c, p, *player, angle, dist, type, r); });
    return row ? DThrowMotionInfoTBL::GetData(row->Result) : nullptr;
}

int DThrowFunc::SelectRoundingThrowMotion(ROUNDING_TYPE roundingType, DEFENSE_DIRECTION dir, bool isInfielder,
                                          bool alreadyRounding) {
    using R = ROUNDING_TYPE;
    using D = DEFENSE_DIRECTION;
    switch (roundingType) {
        case R::None:
        case R::Normal: {
            // A thrower already rounding gets one fixed motion. Otherwise the draw is cut at 1 and
            // 2, so 1.4 gives 50105.
            if (alreadyRounding) return 50003;
            const float r = Engine::Random::Range(0.0f, 3.0f);
            return r < 1.0f ? 50003 : r < 2.0f ? 50105 : 50106;
        }
        case R::Base1_Leg_hard: {
            const float r = Engine::Random::Range(0.0f, 4.0f);
            // On the backhand the draw is cut at 1, 2 and 3, so 0.5 gives 50004; in any other
            // direction it is cut only at 2, and the same 0.5 gives 50006.
            if (dir == D::BackHand) return r < 1.0f ? 50004 : r < 2.0f ? 50006 : r < 3.0f ? 50007 : 50008;
            return r < 2.0f ? 50006 : 50007;
        }
        case R::Base1_Leg_easy: {
            const float r = Engine::Random::Range(0.0f, 3.0f);
            if (dir == D::BackHand) return r < 1.0f ? 50005 : r < 2.0f ? 50006 : 50007;
            return r < 1.5f ? 50006 : 50007;
        }
        case R::After_Fly_Catch:
            if (isInfielder) return 50009;
            return Engine::Random::Range(0.0f, 2.0f) <= 1.0f ? 50106 : 50107;
        case R::Outfielder_Running:
            switch (dir) {
                case D::Front: return 50101;
                case D::BackHand: return Engine::Random::Range(0.0f, 2.0f) <= 1.0f ? 50102 : 50103;
                case D::ForeHand: return 50104;
                default: return 50106;
            }
        default: return 50105;
    }
}

// The distance runs from StartPos, not from the player's present feet, so a caller can ask about a
// spot the player has yet to reach. The final argument 1 is the type that IsThrowType gives an
// infielder's cancelled-delay throw.
bool DThrowFunc::RunningThrowPossible(const DPlayer* player, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                      float angle) {
    if (Utility::OptionFlag(Option::Flag::Disable_Running_Throw) || !player || !PositionInfielder(*player) ||
        PitcherOrCatcher(*player)) {
        return false;
    }
    return SelectSpecialThrowMotion(player, angle, Engine::Vector3::Distance(StartPos, TargetPos), 1) != nullptr;
}

bool DThrowFunc::OF_DelayCancelThrowPossible(const DPlayer* player, Engine::Vector3 StartPos,
                                             Engine::Vector3 TargetPos, float angle) {
    if (Utility::OptionFlag(Option::Flag::Disable_Running_Throw) || !player || PositionInfielder(*player)) {
        return false;
    }
    // A roll equal to the probability still goes on: at 40, a roll of 40 passes and 41 stops. Type
    // 11 below is the non-infielder counterpart of type 1.
    if (player->Throw_CancelDelay_Probability() < static_cast<float>(Engine::Random::Range(0, 100))) return false;
    return SelectSpecialThrowMotion(player, angle, Engine::Vector3::Distance(StartPos, TargetPos), 11) != nullptr;
}

// Differs from DivingTossPossible only in the type, 6 for a throw and 7 for a toss. Neither
// consults the option that disables running throws.
bool DThrowFunc::DivingThrowPossible(const DPlayer* player, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                     float angle) {
    if (!player || !PositionInfielder(*player) || PitcherOrCatcher(*player)) return false;
    return SelectSpecialThrowMotion(player, angle, Engine::Vector3::Distance(StartPos, TargetPos), 6) != nullptr;
}

bool DThrowFunc::DivingTossPossible(const DPlayer* player, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                    float angle) {
    if (!player || !PositionInfielder(*player) || PitcherOrCatcher(*player)) return false;
    return SelectSpecialThrowMotion(player, angle, Engine::Vector3::Distance(StartPos, TargetPos), 7) != nullptr;
}

// The expected times read the throwing motions' own checks.
const IDThrowMotionChecks* IDThrowMotionChecks::Get() {
    // One stateless object serves every caller and lasts until the program ends, so the pointer
    // may be kept but must not be deleted.
    static const MotionChecks checks;
    return &checks;
}

}  // namespace Vesk::Mechanism
