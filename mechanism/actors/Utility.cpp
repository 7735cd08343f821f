/*
 * Answers questions about the field and the running play: fixed points, geometry, the floor test,
 * camera targets, turn-end rules and clip lookups. The functions keep no state of their own. They
 * read the live play through the Instance accessors on each call, and a missing object there gives
 * a neutral answer such as the origin, false or a very long time. The base points share PickBase,
 * the ray versions of the floor test all end in FloorAt, and both outside-the-field checks go
 * through OutsideAfterMove.
 */
#include "mechanism/actors/Utility.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ControllerGraph.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/PlayQueries.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/motion/DefenseFormationTBL.h"

#include <array>
#include <cmath>
#include <limits>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;

constexpr Vector3 Origin{0.0f, 0.0f, 0.0f};
constexpr float OutSideCheckRange = 0.5f;
// Replaces the height of the pitcher's formation point in GetDefaultPosition; x and z still come
// from the formation.
constexpr float PitcherHeight = 0.23f;

// One fixed point per base: Base1, Base2, Base3, BaseH, None; above 4 the origin.
Vector3 PickBase(MBaseType base, Vector3 b1, Vector3 b2, Vector3 b3, Vector3 home, Vector3 none) {
    switch (base) {
        case MBaseType::Base1: return b1;
        case MBaseType::Base2: return b2;
        case MBaseType::Base3: return b3;
        case MBaseType::BaseH: return home;
        case MBaseType::None: return none;
        default: return Origin;
    }
}

// A plain alignment for a stadium without a formation of the default group.
constexpr std::array<Vector3, 9> FallbackFormation{{{0, 0, 18.8f},
                                                    {0, 0, -1.2f},
                                                    {17.5f, 0, 26},
                                                    {9, 0, 36},
                                                    {-17.5f, 0, 26},
                                                    {-9, 0, 36},
                                                    {-28, 0, 75},
                                                    {0, 0, 88},
                                                    {28, 0, 75}}};

// Takes a role from 1 to 9 and does not check it, since role - 1 is the index: role 9 reads entry
// 8, {28, 0, 75} in the fallback. The fallback serves both when there is no InfoContainer and when
// the stadium has no formation of the group.
Vector3 DefaultFormationPos(int role) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const int group = static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
    const FormationData* form =
        info ? DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, group) : nullptr;
    const size_t index = static_cast<size_t>(role - 1);
    return form ? form->position[index] : FallbackFormation[index];
}

}  // namespace

// None gives the same point as home, so a caller for whom the difference matters has to test the
// base itself.
Vector3 Utility::GetBasePos(MBaseType base) {
    return PickBase(base, {19.1f, 0, 19.4f}, {0, 0, 38.5f}, {-19.1f, 0, 19.4f}, Origin, Origin);
}

// Only first base differs from GetBasePos: x is 19.58 instead of 19.1, about half a metre further
// out. A change to second or third there carries over to here.
Vector3 Utility::GetBaseRunPos(MBaseType base) {
    return PickBase(base, {19.58f, 0, 19.36f}, GetBasePos(MBaseType::Base2), GetBasePos(MBaseType::Base3), Origin,
                    Origin);
}

// Points just inside the bases, toward the middle of the field; home and None share a point 1.5 m
// in front of the plate.
Vector3 Utility::GetBaseNearPos(MBaseType base) {
    return PickBase(base, {18, 0, 20}, {0, 0, 37}, {-18, 0, 20}, {0, 0, 1.5f}, {0, 0, 1.5f});
}

// Like GetBaseNearPos but further in: at first base x drops from 18 to 16, and at home z grows
// from 1.5 to 2.
Vector3 Utility::GetBaseClearPos(MBaseType base) {
    return PickBase(base, {16, 0, 20}, {0, 0, 36}, {-16, 0, 20}, {0, 0, 2}, {0, 0, 2});
}

// Points beyond the bases as seen from the infield, about 4 m outside first and third.
Vector3 Utility::GetBaseThrowWidePos(MBaseType base) {
    return PickBase(base, {23, 0, 20}, {-3, 0, 40}, {-23, 0, 20}, {2, 0, -3}, {2, 0, -3});
}

Vector3 Utility::GetBaseBackupPos(MBaseType base) {
    return PickBase(base, {22, 0, 12}, GetBasePos(MBaseType::Base2), GetBasePos(MBaseType::Base3), {3, 0, -5},
                    Origin);
}

// The limit lies just short of the mound at z 18.8. A ball caught beyond it gives the point nearer
// home; one caught at exactly 18 still gives the further point.
Vector3 Utility::GetPitcher1BCoverPos(Vector3 HitCatchPos) {
    return HitCatchPos.z > 18.0f ? Vector3{12.5f, 0, 14.5f} : Vector3{17.5f, 0, 24.5f};
}

Vector3 Utility::GetDugOutPos(bool bHome) { return Is1BDugOut(bHome) ? Vector3{22, 0.3f, -3} : Vector3{-22, 0.3f, -3}; }

// Comparing the two flags covers both teams: the visitors are on the first-base side exactly when
// the home team is not. Without an InfoContainer the home team counts as being on the third-base
// side.
bool Utility::Is1BDugOut(bool isHomeTeam) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool homeOn1B = info && info->isHomeDugOut1B;
    return isHomeTeam == homeOn1B;
}

Vector3 Utility::GetRunnerDugOutPos(bool isHome, MBaseType targetBase) {
    const Vector3 dugOut = GetDugOutPos(isHome);
    const IPlayFunctions* f = Instance::PLAY_FUNCTIONS();
    // After an inning change, or with no runner left alive, the dug-out itself is the target,
    // wherever it lies.
    if (!f || f->CheckInningChange() || f->GetRunnerCount(RunnerCountType::alive_include_batter) <= 0) return dugOut;
    // A runner whose dug-out lies across the field walks off on his own side instead.
    const bool across = (targetBase == MBaseType::Base3 && dugOut.x > 0.0f) ||
                        (targetBase == MBaseType::Base1 && dugOut.x < 0.0f);
    // With the dug-out at x = 22, a runner bound for third gets {-19.1, 0.3, 0}, level with home
    // plate on the third-base side. Runners bound for second or home are never diverted.
    return across ? Vector3{GetBasePos(targetBase).x, 0.3f, 0.0f} : dugOut;
}

// bLeft matters to the batter alone. The fielders, roles 1 to 9, come from the stadium's formation
// data, the others from fixed points, and a role without a point gets the origin.
Vector3 Utility::GetDefaultPosition(E_PLAYER_POSITION ePosition, bool bLeft) {
    const int role = static_cast<int>(ePosition);
    if (role == 1) {
        const Vector3 p = DefaultFormationPos(1);
        return {p.x, PitcherHeight, p.z};
    }
    if (role >= 2 && role <= 9) return DefaultFormationPos(role);
    switch (ePosition) {
        // The batter stands 0.75 m beside the plate, a left-hander on the first-base side (+x), a
        // right-hander on the third-base side.
        case Role::ePP_BATTER: return bLeft ? Vector3{0.75f, 0, 0} : Vector3{-0.75f, 0, 0};
        case Role::ePP_RUNNER_1B: return GetBasePos(MBaseType::Base1);
        case Role::ePP_RUNNER_2B: return GetBasePos(MBaseType::Base2);
        case Role::ePP_RUNNER_3B: return GetBasePos(MBaseType::Base3);
        case Role::ePP_JUDGE_H: return {0, 0, -2.6f};
        case Role::ePP_JUDGE_1B: return {23.5f, 0, 20.5f};
        case Role::ePP_JUDGE_2B: return {6, 0, 42};
        case Role::ePP_JUDGE_3B: return {-23.5f, 0, 20.5f};
        case Role::ePP_COACH_1B: return {20, 0, 15};
        case Role::ePP_COACH_3B: return {-20, 0, 15};
        default: return Origin;
    }
}

void Utility::ResetPosition(Actor* actor) {
    if (!actor || !actor->model) return;
    ActorObject& model = *actor->model;
    const int role = static_cast<int>(actor->playerRole);
    // Fielders are only turned toward home and keep the place they have; the batter and the
    // runners below are also moved. Other roles are left untouched.
    if (role >= 1 && role <= 9) {
        model.LookAt(Origin);
        return;
    }
    // Each runner faces the base behind him.
    switch (actor->playerRole) {
        case Role::ePP_BATTER:
            // The position is set before the turn, here and for the runners, because the facing
            // depends on where the model stands.
            model.SetPosition(GetDefaultPosition(Role::ePP_BATTER, actor->isLeftHand));
            model.LookAt({0, 0, 100});
            break;
        case Role::ePP_RUNNER_1B:
            model.SetPosition(GetBasePos(MBaseType::Base1));
            model.LookAt(GetBasePos(MBaseType::BaseH));
            break;
        case Role::ePP_RUNNER_2B:
            model.SetPosition(GetBasePos(MBaseType::Base2));
            model.LookAt(GetBasePos(MBaseType::Base1));
            break;
        case Role::ePP_RUNNER_3B:
            model.SetPosition(GetBasePos(MBaseType::Base3));
            model.LookAt(GetBasePos(MBaseType::Base2));
            break;
        default:
            break;
    }
}

void Utility::SetLookAt(ActorObject* model, Vector3 target) {
    if (!model || !model->gameObject()) return;
    // A target on the model's own position gives no direction to face, so the present facing
    // stays.
    if (Vector3::Distance(model->GetPosition(), target) < 0.00001f) return;
    model->LookAt(target);
}

// The distance is measured from startPos and not limited by targetPos: a distance longer than the
// gap lands beyond the target, a negative one behind the start.
Vector3 Utility::GetAwayPosition(Vector3 startPos, Vector3 targetPos, float distance) {
    return startPos + (targetPos - startPos).normalized() * distance;
}

// Counts on the enum listing the bases in running order. A lead of 3 m from first goes from {19.1,
// 0, 19.4} toward {0, 0, 38.5} and ends near {16.98, 0, 21.52}.
Vector3 Utility::GetLeadPathPos(MBaseType startBase, float dist) {
    const auto next = static_cast<MBaseType>(static_cast<int>(startBase) + 1);
    return GetAwayPosition(GetBasePos(startBase), GetBasePos(next), dist);
}

// Unlike GetAwayPosition, the distance is added beyond the end point: from the origin to z = 10
// with 0.5 gives z = 10.5.
Vector3 Utility::ExtendVector(Vector3 from, Vector3 to, float fExtendDist) {
    const Vector3 f = Ground(from);
    const Vector3 t = Ground(to);
    return t + (t - f).normalized() * fExtendDist;
}

// Gives the point of the ball's ground line nearest to pPos, the foot of the perpendicular. The
// line is endless, so the result may lie before ballStart or past ballEnd.
Vector3 Utility::GetLineCrossPoint(Vector3 pPos, Vector3 ballStart, Vector3 ballEnd) {
    const float dx = ballEnd.x - ballStart.x;
    const float dz = ballEnd.z - ballStart.z;
    if (dx != 0.0f && dz != 0.0f) {
        // The line has slope b and the perpendicular through pPos has slope -1/b; x is where the
        // two meet. For a ball from {0, 0, 0} to {10, 0, 10} and a player at {0, 0, 10}, b is 1, x
        // is 10 / 2 = 5, and the result is {5, 0, 5}.
        const float b = dz / dx;
        const float x = b * (ballStart.x * b + pPos.z + pPos.x / b - ballStart.z) / (b * b + 1.0f);
        return {x, 0.0f, ballStart.z + b * x - ballStart.x * b};
    }
    // A line along an axis has no usable slope: project onto it instead.
    const Vector3 start = Ground(ballStart);
    const Vector3 line = Ground(ballEnd) - start;
    // Start and end in one place form no line to project onto, so that place is the answer.
    if (line.sqrMagnitude() == 0.0f) return start;
    return start + Vector3::Project(Ground(pPos) - start, line);
}

float Utility::CalcDistance_ReachTime(Vector3 start, Vector3 end, float speed) {
    return Vector3::Distance(start, end) / speed;
}

// The result is clamped to 0..1. min may be the larger one, which reverses the scale: Ratio(10, 0,
// 4) is -6 / -10 = 0.6. The two must differ, as their difference is the divisor.
float Utility::Ratio(float min, float max, float value) {
    const float r = (value - min) / (max - min);
    return r < 0.0f ? 0.0f : r > 1.0f ? 1.0f : r;
}

bool Utility::CheckRandomPer100(float fValue) {
    // The draw may be exactly 0 and the test below accepts equality, so without this line a chance
    // of 0 could still succeed.
    if (fValue == 0.0f) return false;
    return Engine::Random::Range(0.0f, 100.0f) <= fValue;
}

// A missing actor or model gives the origin, which looks the same as an actor standing on home
// plate.
Vector3 Utility::GetActorPos(E_PLAYER_POSITION position) {
    Actor* actor = Instance::GetActor(position);
    return actor && actor->model ? actor->model->GetPosition() : Origin;
}

namespace {

// A ray through the caller's kept cast when it has one.
bool FloorRay(Engine::RayCastMemo* memo, Vector3 origin, Vector3 direction, float length, int mask,
              Engine::RaycastHit& hit) {
    if (!memo) return Engine::Physics::Raycast(origin, direction, hit, length, mask);
    const Engine::RaycastHit* kept = memo->Raycast(origin, direction, length, mask);
    // Copied out so that the caller gets a value whether or not a memo was used; on a miss, hit
    // stays as it was.
    if (kept) hit = *kept;
    return kept != nullptr;
}

// The point is inside when two rays both miss the VisCollision layer: one across the field from
// startPos to the point at 0.2 m, and one straight down over it. collisionPos is a real point only
// when the first ray hits; in every other case, a failure of the second ray included, it stays at
// the origin.
bool FloorAt(Vector3 startPos, Vector3 pos, Vector3& collisionPos, Utility::FloorCasts* casts) {
    collisionPos = Origin;
    const int mask = GameObjectLayerMask(GameObjectLayer::VisCollision);
    const Vector3 target{pos.x, 0.2f, pos.z};
    Engine::RaycastHit hit;
    if (FloorRay(casts ? &casts->across : nullptr, startPos, target - startPos, Vector3::Distance(startPos, target),
                 mask, hit)) {
        collisionPos = {hit.point.x, 0.0f, hit.point.z};
        return false;
    }
    const Vector3 above{pos.x, 10.0f, pos.z};
    // Measured from startPos, not from above. From FloorCheckStart it is at least 10.2 m, so the
    // ray that starts 10 m up always reaches below the ground.
    const float downLength = Vector3::Distance(startPos, Vector3{pos.x, -10.0f, pos.z});
    return !FloorRay(casts ? &casts->down : nullptr, above, Vector3::down, downLength, mask, hit);
}

// The step is checked half a metre past the new position, in the direction of the move.
bool OutsideAfterMove(Vector3 beforePos, Vector3 pos, Utility::FloorCasts* casts) {
    Vector3 ignored;
    // The sense is turned round here: FloorAt returns true for inside, this returns true for
    // outside.
    return !FloorAt(Utility::FloorCheckStart, Utility::ExtendVector(beforePos, pos, OutSideCheckRange), ignored, casts);
}

}  // namespace

bool Utility::IsFloor(Vector3 startPos, Vector3 pos, Vector3& collisionPos) {
    return FloorAt(startPos, pos, collisionPos, nullptr);
}

bool Utility::IsFloor(Vector3 pos, Vector3& collisionPos) { return IsFloor(FloorCheckStart, pos, collisionPos); }

bool Utility::IsFloor(Vector3 pos) {
    Vector3 ignored;
    return IsFloor(FloorCheckStart, pos, ignored);
}

// The same two casts as FloorAt, but with a sphere of radius 0.5, so a point that passes IsFloor
// can fail here when a wall is less than half a metre away.
bool Utility::IsFloor_Sphere(Vector3 pos) {
    const int mask = GameObjectLayerMask(GameObjectLayer::VisCollision);
    const Vector3 target{pos.x, 0.2f, pos.z};
    const Engine::Ray across(FloorCheckStart, target - FloorCheckStart);
    if (Engine::Physics::SphereCast(across, 0.5f, Vector3::Distance(FloorCheckStart, target), mask)) return false;
    const float downLength = Vector3::Distance(FloorCheckStart, Vector3{pos.x, -10.0f, pos.z});
    return !Engine::Physics::SphereCast(Engine::Ray({pos.x, 10.0f, pos.z}, Vector3::down), 0.5f, downLength, mask);
}

bool Utility::Move_PlayerPos_Check_Outside(Vector3 beforePos, Vector3 pos) {
    return OutsideAfterMove(beforePos, pos, nullptr);
}

// Gives the same answer as the version without casts. The caller has to keep the same FloorCasts
// from step to step, or there is no earlier ray to reuse.
bool Utility::Move_PlayerPos_Check_Outside(Vector3 beforePos, Vector3 pos, FloorCasts& casts) {
    return OutsideAfterMove(beforePos, pos, &casts);
}

// Starts from the ball's first impact and moves on to the planned catch if there is one. Without a
// defence manager or an impact both outputs are zero.
void Utility::CalcHitBallCam(Vector3& tPos, float& FollowTime) {
    tPos = Origin;
    FollowTime = 0.0f;
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    const auto impact = d ? d->FirstBallImpact() : std::nullopt;
    if (!impact) return;
    tPos = impact->pos;
    FollowTime = impact->time;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // A home run or a ground double keeps the impact point even if a catch plan exists, and so
    // does a play without an InfoContainer.
    if (info && info->hitResult != HitResult::Homerun && info->hitResult != HitResult::GroundDouble) {
        if (const auto plan = d->HitCatchPlan()) {
            tPos = plan->pos;
            // Halfway between the catch and the end of the move: times of 3 and 4 give 3.5.
            FollowTime = (plan->time + plan->moveEndTime) * 0.5f;
        }
    }
    tPos.y = 0.0f;
}

void Utility::CalcWildPitchCam(Vector3& tPos, float& FollowTime) {
    tPos = Origin;
    FollowTime = 0.0f;
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    const auto impact = d ? d->FirstBallImpact() : std::nullopt;
    if (!impact) return;
    tPos = impact->pos;
    FollowTime = impact->time;
    if (const auto plan = d->LoseBallCatchPlan()) {
        tPos = plan->pos;
        FollowTime = plan->time;
    }
    // The target is lifted to 2 m, where CalcHitBallCam puts it on the ground. The early return
    // above skips this and leaves the origin.
    tPos.y = 2.0f;
}

Vector3 Utility::GetPosForCam() {
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    return d ? d->GetBallPos_For_Camera() : Origin;
}

// Without an Option object every flag reads as off, so IsJuggleSituation then treats juggling as
// enabled.
bool Utility::OptionFlag(Option::Flag flag) {
    const Option* option = Instance::OPTION();
    return option && option->GetFlag(flag);
}

bool Utility::IsNoRewind() { return PlayQueries::IsNoRewind(); }

// True from the bottom of the ninth on once the home team leads. At 4-4 with one runner counted as
// score, the flag makes it 5-4 and the answer true; without the flag it stays false.
bool Utility::IsWorkOff(bool IsAddHomeRunnerScore) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const IPlayFunctions* f = Instance::PLAY_FUNCTIONS();
    if (!info || !f || info->inning < 9 || info->inningType != InningType::Bottom) return false;
    int home = f->HomeScore();
    if (IsAddHomeRunnerScore) home += f->GetRunnerCount(RunnerCountType::score);
    return home > f->AwayScore();
}

// The tests run in order of weight. A third out or a dead ball ends the turn even while runners
// move, then the runners must be done, and only then does the defence have a say.
bool Utility::IsEnableTurnEnd(bool forceCheckDefense) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info) {
        const HitResult r = info->hitResult;
        if (info->outCount > 2 || info->isHitByPitch || r == HitResult::Foul || r == HitResult::BuntOut ||
            r == HitResult::Homerun || r == HitResult::GroundDouble) {
            return true;
        }
    }
    // Without the runner functions no runner is left heading for a base.
    if (const IPlayFunctions* f = Instance::PLAY_FUNCTIONS(); f && !f->IsRunnerTurnEnd()) return false;
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    if (!d) return true;
    // A client that does not control the defence does not wait for it, unless the caller forces
    // the check.
    if (!d->IsMyClientControl() && !forceCheckDefense) return true;
    return d->IsEnableTurnEnd();
}

bool Utility::IsFlyBall() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Rests on the numeric order of the catch types: a new type placed among the first seven
    // shifts this limit.
    return info && static_cast<int>(info->hitBallCatchType) < 7;
}

bool Utility::HitballCatchFail() {
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    return d && d->IsHitCatchFail();
}

float Utility::GetDefenseExpectTimeFromNow(int Base, bool bRunnerForce) {
    const IDefenseManager* d = Instance::DEFENSE_MANAGER();
    // Without a defence the time is the largest float, so in a comparison of times any runner
    // comes first.
    return d ? d->GetExpectTimeFromNow(Base, bRunnerForce) : std::numeric_limits<float>::max();
}

// Tries three lookups, from strict to loose: the exact clip name, a clip whose name contains the
// text, then a controller state of that name. The result is the clip's own length; no playback
// speed is applied.
float Utility::GetPlayerAnimationPlayTime(E_PLAYER_POSITION position, std::string_view aniclip) {
    Actor* actor = Instance::GetActor(position);
    Engine::Animator* animator = actor ? actor->animator() : nullptr;
    if (!animator) return -1.0f;
    const auto controller =
        std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
    if (!controller) return -1.0f;
    std::shared_ptr<Engine::AnimationClip> clip = (*controller)[aniclip];
    if (!clip) clip = controller->FindClipContaining(aniclip);
    // The controllers name clips for what replaces them ("P_throw_1" plays
    // "Pitcher_Right_Overhand_SetPosition_Throw"): the state of that name gives its clip.
    if (!clip && controller->graph()) {
        for (const Engine::AnimatorStateDef& state : controller->graph()->states) {
            if (state.name == aniclip && state.clip >= 0) {
                clip = controller->ClipAt(state.clip);
                break;
            }
        }
    }
    return clip ? clip->length() : -1.0f;
}

bool Utility::ReplaceAnimationClip(ActorAnimation* /*actorAnim*/, Engine::Animator* animator,
                                   std::string_view szSrcClip, std::shared_ptr<Engine::AnimationClip> aniReplaceClip) {
    if (!animator) return false;
    const auto controller =
        std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
    if (!controller) return false;
    controller->SetOverride(szSrcClip, std::move(aniReplaceClip));
    // The rebind follows the override so that it takes in the new clip. A bind makes the
    // animator's state behaviours anew, so any fetched before this call have to be fetched again.
    animator->Rebind();
    return true;
}

}  // namespace Vesk::Mechanism
