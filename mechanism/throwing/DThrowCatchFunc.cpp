/*
 * Chooses the motion with which a fielder receives a throw. SelectMotion settles rounding throws
 * and plain misses by fixed rows, then runs the condition table through Holds, which asks Test
 * about each condition of a row. Among the rows that hold, those with the lowest priority number
 * remain and one of them is drawn at random, with a fallback row if nothing comes of it. The catch
 * and throw records are only read, so their direction, timing and flags must be filled in before
 * the call.
 */
#include "mechanism/throwing/DThrowCatchFunc.h"

#include "engine/math/Random.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/throwing/DThrowCatchInfo.h"
#include "mechanism/throwing/DThrowInfo.h"
#include "tables/motion/DThrowCatchMotionConditionTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"

#include <cstddef>
#include <vector>

namespace Vesk::Mechanism {

namespace {

using CatchCondition = THROW_CATCH_CONDITION_TYPE;
using D = DEFENSE_DIRECTION;

constexpr int RoundingRow = 1001;
constexpr int MissRow = 2001;
constexpr int MissAtFirstRow = 2002;
constexpr int FallbackRow = 2;
// Start value for the search: a row with a priority above 10000 can never be chosen, while one of
// exactly 10000 still can.
constexpr int PriorityBound = 10000;

// p 1 asks for the flag, p 0 for its absence; anything else does not care.
bool Either(int p, bool flag) { return p == 1 ? flag : p == 0 ? !flag : true; }

// Unlike Either there is no "does not care" value: anything but 1 demands that the direction is
// not this side.
bool Side(int p, D dir, D side) { return p == 1 ? dir == side : dir != side; }

bool IsLeft(const DPlayer* p) { return p && p->GetActor() && p->GetActor()->isLeftHand; }

bool FirstBaseRun(RunDirection s) {
    return s == RunDirection::OnBase1B || s == RunDirection::RunTo1B || s == RunDirection::OnBatterBox;
}

// With no batter on record both 1 and 0 can hold: 1 lets a missing batter pass if no runner is on
// and the throw is not wide, and 0 fails only when a batter is there to meet its terms.
bool OnlyBatter1B(int p, const DThrowCatchInfo& info) {
    const IPlayFunctions* play = Instance::PLAY_FUNCTIONS();
    const int n = play ? play->GetRunnerCount(RunnerCountType::normal) : 0;
    const auto batter = Instance::RUNNER_FACTS().Batter();
    if (p == 1) return n == 0 && !info.IsThrowWide && (!batter || FirstBaseRun(batter->runState));
    if (p == 0) return !(batter && n == 0 && !info.IsThrowWide && FirstBaseRun(batter->runState));
    return true;
}

bool Test(CatchCondition type, int p, const DThrowCatchInfo& info, const DThrowInfo& thrown, int r) {
    switch (type) {
        case CatchCondition::Front: return Side(p, info.Dir, D::Front);
        case CatchCondition::Back: return Side(p, info.Dir, D::Back);
        case CatchCondition::ForeHand: return Side(p, info.Dir, D::ForeHand);
        case CatchCondition::BackHand: return Side(p, info.Dir, D::BackHand);
        case CatchCondition::MinCatchTime:
            // Time parameters are thousandths of a second: 350 asks for at least 0.35 seconds
            // between the start of the animation and the catch.
            return info.ActionTime - info.CatchAnimationStartTime >= static_cast<float>(p) / 1000.0f;
        case CatchCondition::OnBaseCatch: return Either(p, info.IsOnBaseCatch);
        case CatchCondition::RunnerReachRemainTimeMax: return info.TimeDiffWithRunner <= static_cast<float>(p) / 1000.0f;
        case CatchCondition::HeightMin: return info.Height >= static_cast<float>(p);
        case CatchCondition::HeightMax: return info.Height <= static_cast<float>(p);
        case CatchCondition::RunCatch: return Either(p, info.IsRunCatch);
        case CatchCondition::Relay: return Either(p, info.TargetBase == MBaseType::Relay);
        // A tag-ready catch stands still: never on the run.
        case CatchCondition::TagReadyCatch: return !info.IsRunCatch && Either(p, info.IsTagNeed);
        case CatchCondition::DoublePlay2B: {
            // Only 1 sets a limit; with any other parameter the row does not care about a double
            // play.
            if (p != 1) return true;
            const Actor* a = info.ThrowPlayer ? info.ThrowPlayer->GetActor() : nullptr;
            return a && a->isInfielder() && info.TargetBase == MBaseType::Base2 && !thrown.IsHold &&
                   !thrown.IsCatcherStealThrow;
        }
        case CatchCondition::Base1Front: {
            if (p != 1) return true;
            const D d = DThrowCatchFunc::Calc_NarrowSide_Dir(info);
            // Base1Front and Base1Back share the four main directions between them: Front and
            // BackHand here, Back and ForeHand there. A direction of None, as for a missing
            // player, fails both.
            return d == D::Front || d == D::BackHand;
        }
        case CatchCondition::Base1Back: {
            if (p != 1) return true;
            const D d = DThrowCatchFunc::Calc_NarrowSide_Dir(info);
            return d == D::Back || d == D::ForeHand;
        }
        // The parameter is compared with the base's own number; values outside 1 to 4 set no
        // limit.
        case CatchCondition::Base: return p >= 1 && p <= 4 ? static_cast<int>(info.TargetBase) == p : true;
        case CatchCondition::OriginalFeetBackCatch: return Either(p, info.Player && info.Player->OriginalFeetBaseCover());
        case CatchCondition::WideFront: {
            const bool front = info.DetailDir == D::Front || info.DetailDir == D::Front_ForeHand ||
                               info.DetailDir == D::Front_BackHand;
            return p == 1 ? front : !front;
        }
        case CatchCondition::TossCatch: return Either(p, info.IsTossCatch);
        case CatchCondition::BackBackHand: return p == 1 ? info.DetailDir == D::Back_BackHand : info.DetailDir != D::Back_BackHand;
        case CatchCondition::OnlyBatter1B: return OnlyBatter1B(p, info);
        // Only a catch on the run moves with the pick-off.
        case CatchCondition::HoldMoveCatch: return info.IsRunCatch && Either(p, info.IsHold);
        case CatchCondition::LeftHand: return p == 1 ? IsLeft(info.Player) : !IsLeft(info.Player);
        case CatchCondition::CatchMiss: return p == 1 ? info.IsCatchMiss : !info.IsCatchMiss;
        case CatchCondition::BangBangPlayAtHome: {
            const int t = static_cast<int>(info.BangBangPlayAtHomeType);
            // 0 asks for no bang-bang type, 1 to 6 for exactly that type, and other values let the
            // row pass.
            if (p == 0) return t == 0;
            return p >= 1 && p <= 6 ? t == p : true;
        }
        // The parameter is not read: the condition always asks for one of the two block throws.
        case CatchCondition::NotOutCatch: return thrown.IsCatcherNotoutBlockThrow_L || thrown.IsCatcherNotoutBlockThrow_R;
        // All rows of one selection share the same draw: with r at 45 a row with parameter 30
        // fails and one with 60 passes.
        case CatchCondition::Random: return r <= p;
        default: return true;
    }
}

// A row with a count of zero or less has nothing to fail and always holds, which makes it a
// default at its priority.
bool Holds(const DThrowCatchMotionCondition& row, const DThrowCatchInfo& info, const DThrowInfo& thrown, int r) {
    const std::size_t n = row.Count > 0 ? static_cast<std::size_t>(row.Count) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A row shorter than its count has no more conditions to fail.
        if (i >= row.ConditionType.size() || i >= row.ConditionParam.size()) break;
        if (!Test(row.ConditionType[i], row.ConditionParam[i], info, thrown, r)) return false;
    }
    return true;
}

}  // namespace

const DThrowCatchMotionInfo* DThrowCatchFunc::SelectMotion(const DThrowCatchInfo* info, const DThrowInfo* throwInfo) {
    if (!info || !throwInfo || !info->Player) return nullptr;
    if (info->IsRounding) return DThrowCatchMotionInfoTBL::GetData(RoundingRow);
    // A missed pick-off is not settled here but goes through the table, where the CatchMiss and
    // HoldMoveCatch conditions can tell it apart.
    if (info->IsCatchMiss && !info->IsHold) {
        return DThrowCatchMotionInfoTBL::GetData(info->TargetBase == MBaseType::Base1 ? MissAtFirstRow : MissRow);
    }
    const int r = Engine::Random::Range(0, 100);
    int best = PriorityBound;
    std::vector<const DThrowCatchMotionCondition*> candidates;
    for (const DThrowCatchMotionCondition& row : DThrowCatchMotionConditionTBL::GetData()) {
        // A lower number wins. For matching rows with priorities 5, 3, 3 and 4 the 5 is taken
        // first, the first 3 clears it, the second 3 joins, and the 4 is skipped before its
        // conditions are tested.
        if (row.Priority > best || !Holds(row, *info, *throwInfo, r)) continue;
        if (row.Priority < best) {
            best = row.Priority;
            candidates.clear();
        }
        candidates.push_back(&row);
    }
    const DThrowCatchMotionInfo* chosen = nullptr;
    if (!candidates.empty()) {
        // Both ends drawn: the top end falls outside the list and chooses nothing.
        const auto index =
            static_cast<std::size_t>(Engine::Random::Range(0.0f, static_cast<float>(candidates.size())));
        if (index < candidates.size()) chosen = DThrowCatchMotionInfoTBL::GetData(candidates[index]->Result);
    }
    // The fallback covers three cases: no row held, the draw hit the top end, or the chosen row
    // names a motion the table does not have.
    return chosen ? chosen : DThrowCatchMotionInfoTBL::GetData(FallbackRow);
}

DEFENSE_DIRECTION DThrowCatchFunc::Calc_NarrowSide_Dir(const DThrowCatchInfo& info) {
    if (!info.Player) return D::None;
    float angle = 0.0f;
    // Runs from second base to first, so the direction is judged against that line and not against
    // the throw.
    const Engine::Vector3 line = Utility::GetBasePos(MBaseType::Base1) - Utility::GetBasePos(MBaseType::Base2);
    return DPlayerFunc::CalcDirection_Narrow_Side(info.Player->forwadVector(), IsLeft(info.Player), line, angle);
}

float DThrowCatchFunc::Clac_Throw_Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Distance(a, b);
}

}  // namespace Vesk::Mechanism
