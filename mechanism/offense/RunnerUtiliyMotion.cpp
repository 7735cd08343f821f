// The run geometry and the motion choices of the runner helpers.
#include "mechanism/offense/RunnerUtiliy.h"

#include "engine/math/Quaternion.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "tables/motion/RunnerEventMotionTBL.h"
#include "tables/motion/RunnerReachMotionTBL.h"
#include "tables/rules/BatterConstTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

#include <cmath>

namespace Vesk::Mechanism {

using Engine::Vector3;
using M = RReachMotion;

namespace {

const InfoContainer* Board() { return Instance::INFO_CONTAINER(); }

HITBALL_CATCH_TYPE CatchType() {
    const InfoContainer* info = Board();
    return info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
}

HitResult Result() {
    const InfoContainer* info = Board();
    return info ? info->hitResult : HitResult::None;
}

const RunnerAI* RunnerOf(int role) {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense ? offense->GetRunnerAI(static_cast<E_PLAYER_POSITION>(role)) : nullptr;
}

// A runner who is out or has scored no longer occupies a base, even if his current base still
// names it.
bool RunnerOnBase(MBaseType base) {
    for (int role = 10; role <= 13; ++role) {
        const RunnerAI* r = RunnerOf(role);
        if (r && !r->isOut() && !r->isScore() && r->currentBase() == base) return true;
    }
    return false;
}

float ActValue(M motion) { return RunnerReachMotionTBL::GetMotionActValue(motion); }

float MotionValue(M motion) {
    const RReachMotionData* row = RunnerReachMotionTBL::GetData(motion);
    return row ? row->motionValue : 0.0f;
}

bool ReachTableLoaded() {
    // The table answers None for every name when nothing is loaded.
    for (int m = 1; m <= static_cast<int>(M::OverLeadEnd); ++m) {
        if (RunnerReachMotionTBL::GetData(static_cast<M>(m))) return true;
    }
    return false;
}

}  // namespace

bool RunnerUtiliy::AnyRunnerScored() {
    for (int role = 10; role <= 13; ++role) {
        if (const RunnerAI* r = RunnerOf(role); r && r->isScore()) return true;
    }
    return false;
}

RReachMotion RunnerUtiliy::CalcHoldReturnType(float reachTime) {
    if (reachTime < ActValue(M::HoldTurningReturn)) return M::HoldTurningReturn;
    if (reachTime < ActValue(M::HoldStandReturn)) return M::HoldStandReturn;
    return M::HoldSlidingReturn;
}

// Either the result or the catch type can call for curves, so both must be clear of the listed
// values for a straight run. Without an info container both read as None and the run is straight.
bool RunnerUtiliy::CheckLinearMove() {
    const HitResult result = Result();
    if (result == HitResult::GroundDouble || result == HitResult::Homerun) return false;
    const HITBALL_CATCH_TYPE type = CatchType();
    return type != HITBALL_CATCH_TYPE::OutfieldHit_Long && type != HITBALL_CATCH_TYPE::HomeRun;
}

Vector3 RunnerUtiliy::GetAwayPointOnLine(Vector3 centor, Vector3 linePoint, Vector3 lineDir, float dist) {
    // P(t) = linePoint + t dir in (x, z); |P(t) - centor|² = dist².
    const float dx = lineDir.x;
    // Heights play no part: only x and z are used, and the point returned has y = 0. The length of
    // lineDir does not matter either, because t scales against it.
    const float dz = lineDir.z;
    const float ox = linePoint.x - centor.x;
    const float oz = linePoint.z - centor.z;
    const float a = dx * dx + dz * dz;
    // A direction with no extent on the ground would divide by zero below, so the line's own point
    // is returned.
    if (a <= 0.0f) return {linePoint.x, 0.0f, linePoint.z};
    const float b = 2.0f * (ox * dx + oz * dz);
    const float c = ox * ox + oz * oz - dist * dist;
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        // This t is the foot of the perpendicular from the centre, the closest the line comes to
        // the circle.
        const float t = -b / (2.0f * a);
        return {linePoint.x + t * dx, 0.0f, linePoint.z + t * dz};
    }
    // With the centre at (0, 0), the line point at (3, 0), direction (0, 1) and dist 5, a = 1, b =
    // 0 and c = -16. The discriminant is 64, t is -4 or 4, and the crossings are (3, -4) and (3,
    // 4).
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / (2.0f * a);
    const float t2 = (-b + root) / (2.0f * a);
    Vector3 p1{linePoint.x + t1 * dx, 0.0f, linePoint.z + t1 * dz};
    Vector3 p2{linePoint.x + t2 * dx, 0.0f, linePoint.z + t2 * dz};
    // The smaller x first; on a line along z, the lower z.
    if (p2.x < p1.x || (p2.x == p1.x && p2.z < p1.z)) std::swap(p1, p2);
    // In that example the first crossing has z = -4, below the line point's 0, so (3, 4) is
    // returned.
    return p1.z < linePoint.z ? p2 : p1;
}

// Turning the direction about the vertical axis keeps its length, so the point is still distance
// away from the start and the acceleration time worked out for that distance holds.
Vector3 RunnerUtiliy::CalcCurveAccelPos(MBaseType targetBase, Vector3 startPos, float distance) {
    const Vector3 dir = (Utility::GetBasePos(targetBase) - startPos).normalized();
    const float angle = OffenseConstTBL::GetData(OffenseConst::AccelRunRotateValue);
    return startPos + Engine::Quaternion::Euler(0.0f, angle, 0.0f) * (dir * distance);
}

REventMotion RunnerUtiliy::ConvertRunnerStateToREventMotion(RunnerState state) {
    using S = RunnerState;
    switch (state) {
        case S::Wait: return REventMotion::Wait;
        case S::Lead: return REventMotion::Lead;
        case S::OverLead: return REventMotion::OverLead;
        case S::Returnbase: return REventMotion::Returnbase;
        case S::OverLeadReturn: return REventMotion::OverLeadReturn;
        case S::Hold: return REventMotion::Hold;
        case S::Run: return REventMotion::Run;
        case S::HalfWay: return REventMotion::HalfWay;
        case S::HalfWayReturn: return REventMotion::HalfWayReturn;
        case S::Turn: return REventMotion::Turn;
        case S::MoveStop: return REventMotion::MoveStop;
        case S::TagUp: return REventMotion::TagUp;
        case S::MoveDugOut: return REventMotion::MoveDugout;
        // States without an event motion end here, and SelectEventMotion turns None into a null
        // row.
        default: return REventMotion::None;
    }
}

const REventMotionData* RunnerUtiliy::SelectEventMotion(RunnerState state, int param) {
    return SelectEventMotion(ConvertRunnerStateToREventMotion(state), param);
}

const REventMotionData* RunnerUtiliy::SelectEventMotion(REventMotion state, int param) {
    if (state == REventMotion::None) return nullptr;
    for (const REventMotionData& row : RunnerEventMotionTBL::GetTBL()) {
        // The first match wins and -1 matches every param, so a specific row has to stand before
        // the general row of its state. With rows 2 and -1 in that order, param 2 takes the first
        // and param 5 the second.
        if (row.state == state && (row.motionType == param || row.motionType == -1)) return &row;
    }
    return nullptr;
}

const RReachMotionData* RunnerUtiliy::SelectReachMotion(const RReachMotionCondition* condition) {
    if (!condition || !ReachTableLoaded()) return nullptr;
    // The choice works on a copy, because GetBatterRunTimeReach adds to runTime and the caller's
    // condition must stay as it was.
    RReachMotionCondition c = *condition;
    using S = RunnerState;
    M motion = M::None;
    switch (c.state) {
        case S::Lead:
        case S::OverLead: motion = M::LeadEnd_Normal; break;
        case S::OverLeadReturn:
        case S::HalfWayReturn: motion = c.targetBase == MBaseType::Base1 ? M::Base1Break : M::Base23Break; break;
        // A hold does not choose here: its motion arrives as a number in forceMotion, the form in
        // which the overload of CalcHoldReturnType with the over-lead flag returns it.
        case S::Hold: motion = static_cast<M>(c.forceMotion); break;
        case S::Run: motion = CheckRunReachMotion(c); break;
        case S::HalfWay: motion = M::HalfWayLook; break;
        case S::TagUp: motion = c.targetBase == MBaseType::Base3 ? M::TagUpBase3 : M::TagUpBase12; break;
        default: break;
    }
    return RunnerReachMotionTBL::GetData(motion);
}

// The order of the tests is the priority: a play decided by its result comes first, then a return,
// a steal, the batter's own run, and last the other runners by catch type.
RReachMotion RunnerUtiliy::CheckRunReachMotion(RReachMotionCondition& c) {
    M byResult = M::None;
    if (CheckReachByGameResult(byResult, c.role, c.targetBase)) return byResult;
    if (!c.advance) {
        if (c.targetBase == MBaseType::Base1) return M::Base1Break;
        const InfoContainer* info = Board();
        if (info && info->isFoul) return M::Base23Break;
        return M::ReturnHeadFirst;
    }
    if (c.steal) return StealReachMotion(c.targetBase, c.runnerSpeed);
    if (c.role == E_PLAYER_POSITION::ePP_BATTER) return GetBatterRunTimeReach(c);
    const HITBALL_CATCH_TYPE type = CatchType();
    switch (c.targetBase) {
        case MBaseType::Base2:
        case MBaseType::Base3:
            if (type == HITBALL_CATCH_TYPE::WildPitch || type == HITBALL_CATCH_TYPE::EasyInfieldGround ||
                type == HITBALL_CATCH_TYPE::HardInfieldGround) {
                return M::Base23LegFirst;
            }
            return M::Base23Normal;
        case MBaseType::BaseH:
            if (type == HITBALL_CATCH_TYPE::WildPitch) return M::HomeBaseTouch;
            // The margin is the defence's time less the runner's, so 5.0 against 4.2 gives 0.8 and
            // a positive value means he is ahead.
            return GetHomeInDetail(c.defTime - c.runTime);
        default: return M::None;
    }
}

bool RunnerUtiliy::CheckReachByGameResult(RReachMotion& motionKey, E_PLAYER_POSITION runner, MBaseType target) {
    motionKey = M::None;
    const HitResult result = Result();
    bool granted = result == HitResult::Homerun;
    // On balls he is granted the base only if each role from 11 up to the one before his has a
    // runner. Role 13 needs 12 and 11, while role 11 has none to check.
    if (result == HitResult::Balls) {
        granted = true;
        for (int role = static_cast<int>(runner) - 1; role >= 11; --role) {
            if (!RunnerOf(role)) granted = false;
        }
    }
    if (!granted) return false;
    switch (target) {
        case MBaseType::Base2:
        case MBaseType::Base3: motionKey = M::Base23Normal; return true;
        case MBaseType::BaseH: motionKey = M::HomeBaseHammering; return true;
        // First base has no motion of its own here, so even a granted advance returns false and
        // the caller goes on choosing.
        default: return false;
    }
}

RReachMotion RunnerUtiliy::GetBatterRunTimeReach(RReachMotionCondition& c) {
    switch (c.targetBase) {
        case MBaseType::Base1: {
            const float margin = c.defTime - c.runTime;
            const bool right = c.LRValue > 0.0f;
            // A curved run with enough margin leaves time to run through the base. A runner on
            // third or one already home turns that into a ceremony, and the sign of LRValue picks
            // the variant.
            if (c.curve && margin > BatterConstTBL::GetData(BatterConst::BatterAdditionalTime)) {
                if (RunnerOnBase(MBaseType::Base3) || RunnerUtiliy::AnyRunnerScored()) {
                    return right ? M::Base1Ceremony1 : M::Base1Ceremony2;
                }
                return right ? M::Base1OverRun1 : M::Base1OverRun2;
            }
            if (c.curve && right) return M::Base1Break;
            return M::Base1Compete2;
        }
        case MBaseType::Base2:
            if (RunnerUtiliy::AnyRunnerScored()) {
                // The standing ceremony has to fit before the ball arrives, so its length is added
                // to the run first. With defTime 9, runTime 7, a length of 1.2 and an extra of
                // 0.5, 0.8 is left and a curved run stands; otherwise he slides.
                c.runTime += MotionValue(M::Base2CeremonyStand);
                const float extra = RunnerMotionConstTBL::GetData(RunnerMotionConstType::CeremonyExtraTime);
                return c.curve && extra < c.defTime - c.runTime ? M::Base2CeremonyStand : M::Base2CeremonySliding;
            }
            return M::Base23LegPopUp;
        case MBaseType::Base3: return M::Base23LegPopUp;
        case MBaseType::BaseH: return GetHomeInDetail(c.defTime - c.runTime);
        default: return M::None;
    }
}

// Chooses the motion at home from the margin plus a table allowance, the outs and the catch type.
// The type is compared by number, so the order of the HITBALL_CATCH_TYPE values matters here.
RReachMotion RunnerUtiliy::GetHomeInDetail(float runMargin) {
    const float a = RunnerMotionConstTBL::GetData(RunnerMotionConstType::CeremonyExtraTime) + runMargin;
    M candidate = M::HomeBaseHammering;
    const InfoContainer* info = Board();
    const int outs = info ? info->outCount : 0;
    const int type = static_cast<int>(CatchType());
    if (type > 6 || outs > 1) {
        if (type < 10) {
            const bool firstEmpty = !RunnerOnBase(MBaseType::Base1);
            // With no outs the margin alone decides, with one out first base must also be empty,
            // and with two outs he simply stands.
            if (a > ActValue(M::HomeBaseUppercut) && ((firstEmpty && outs < 2) || outs == 0)) return M::HomeBaseUppercut;
            return M::HomeBaseStand;
        }
        // This motion is measured against its motion value, whereas the others are measured
        // against their act value.
        if (a > MotionValue(M::HomeBasePointing)) return M::HomeBasePointing;
        candidate = M::HomeBaseClap;
    }
    // The candidate needs the time first, then the uppercut, and standing is left when neither
    // fits. With a = 1.2, a candidate value of 1.5 and an uppercut value of 1.0, the uppercut is
    // chosen.
    if (a > ActValue(candidate)) return candidate;
    if (a > ActValue(M::HomeBaseUppercut)) return M::HomeBaseUppercut;
    return M::HomeBaseStand;
}

RReachMotion RunnerUtiliy::StealReachMotion(MBaseType target, float speed) {
    switch (target) {
        case MBaseType::Base2:
        case MBaseType::Base3:
            // The speed must exceed the table value for the dynamic slide; an equal speed gets the
            // plain head-first one.
            return speed > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::SecondLeadRunnerSpeed)
                       ? M::Base23DynamicHeadFirst
                       : M::Base23HeadFirst;
        case MBaseType::BaseH: return M::HomeBaseHeadFirst;
        case MBaseType::Base1: return M::Base1Break;
        default: return M::None;
    }
}

// Motions outside the two groups return before the callback is looked up, so they make no sound
// here.
void RunnerUtiliy::CallBackSlidingSound(RReachMotion reachType) {
    using Sound = CallBackManager::Mechanism_Effect_Sound;
    Sound sound = Sound::None;
    switch (reachType) {
        case M::Base23HeadFirst:
        case M::Base23DynamicHeadFirst:
        case M::ReturnHeadFirst:
        case M::HomeBaseTouch:
        case M::HomeBaseHeadFirst: sound = Sound::RunnerSliding; break;
        case M::Base23LegFirst:
        case M::Base23LegPopUp:
        case M::HomeBaseLegFirst:
        case M::Base2CeremonySliding: sound = Sound::DefenderSliding; break;
        default: return;
    }
    if (const CallBackManager* callback = Instance::CALLBACK_MANAGER()) callback->PlayEffectSound(sound);
}

// This set differs from the one that makes a sound: HoldSlidingReturn counts only here and
// Base2CeremonySliding only there. A new sliding motion has to be considered for both.
bool RunnerUtiliy::RunnerSlidingReach(RReachMotion motionType) {
    switch (motionType) {
        case M::Base23HeadFirst:
        case M::Base23LegFirst:
        case M::Base23LegPopUp:
        case M::Base23DynamicHeadFirst:
        case M::ReturnHeadFirst:
        case M::HomeBaseTouch:
        case M::HomeBaseLegFirst:
        case M::HomeBaseHeadFirst:
        case M::HoldSlidingReturn: return true;
        default: return false;
    }
}

}  // namespace Vesk::Mechanism
