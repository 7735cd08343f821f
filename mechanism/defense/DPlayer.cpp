/*
 * Drives one fielder: it copies his attributes into fields, works out reach times from them, and
 * plays a list of timed acts against the defence clock. Update stores the clock, lowers expired
 * state flags, corrects the position at the field's limits and on the mound, and then steps the
 * acts. The AddAct methods append to ActList_, while liveActs_ holds indexes of the acts still to
 * be stepped. Code that sets up an existing act again or erases one must raise liveActsStale_, or
 * those indexes no longer fit. SetPlayer comes first, because Update does nothing without an
 * actor.
 */
#include "mechanism/defense/DPlayer.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HeadLookController.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Mechanism {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The key is the same for all fielders, so several timers with it can be pending at once and
// cancelling by this key would end them all.
constexpr const char* DeactiveCheckOutSideKey = "DeactiveCheckOutSide";

// The absolute values matter because a mirrored axis has a negative scale but stretches an offset
// just as much.
float LargestScale(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

// True when the bone's world position surely lies outside the mound circle, read from local
// values below the body, whose own world position is cheap while its parent stands still:
// rotations keep lengths, so the bone lies within the sum of the local offsets below the body,
// each grown by the largest scale above it, of the body's position. The margin dwarfs the
// rounding of the world matrices; NaN or infinity proves nothing.
bool FootSurelyOffMound(const Engine::Transform& foot, const Engine::Transform* body) {
    constexpr float Margin = 0.5f;
    float reach = 0.0f;
    const Engine::Transform* t = &foot;
    // Upward: each offset lies in its parent's space, so every scale from the parent up grows it.
    for (; t != body && t->parent(); t = t->parent()) {
        // Example: a foot with an offset of length 0.4 under a bone with scale 1 and an offset of
        // length 0.5, directly below the body: reach goes from 0 to 0.4, then to 0.5 + 1 * 0.4 =
        // 0.9.
        reach = t->localPosition().magnitude() + LargestScale(t->localScale()) * reach;
    }
    // The loop stopped at the body, or at the root when the body is not above the foot; the bound
    // holds from either.
    const Vector3 from = t->position();
    // Scales from here up stretch the whole chain: a reach of 0.9 under a body with scale 2
    // becomes 1.8.
    for (; t; t = t->parent()) reach *= LargestScale(t->localScale());
    const float fromMound = Vector3::Distance(Ground(from), Ground(Utility::MoundPos));
    // A NaN makes this comparison false, which sends the caller on to the exact distance test.
    return fromMound - reach > DDefine::Mound_Radius + Margin;
}

}  // namespace

DPlayer::~DPlayer() {
    if (Engine::GameObject* own = ownObject_.get()) Engine::Object::DestroyImmediate(own);
}

void DPlayer::SetPlayer(Actor& a) {
    actor = &a;
    if (a.model && a.model->gameObject()) {
        transform_ = a.model->gameObject()->transform();
    } else if (!transform_) {
        Engine::GameObject* own = Engine::GameObject::Create("DPlayer");
        ownObject_ = own;
        transform_ = own->transform();
    }
    statRefresh_.Attach(*this);
    // The setups copy the attributes into fields. A later attribute change has no effect on this
    // fielder until the setups run again, which CheckStatRefresh does on request.
    SetupDefenseSpeed();
    SetupDefenseThrow();
    SetupDefenseError();
    SetupCatcherStat();
}

void DPlayer::CheckStatRefresh() {
    if (!actor || !actor->actorAttrib.IsDefenseRefresh()) return;
    SetupDefenseSpeed();
    SetupDefenseThrow();
    SetupDefenseError();
    SetupCatcherStat();
    // Lowered after all four groups have been read again, so the request is not marked done with
    // some fields still old.
    actor->actorAttrib.SetIsDefenseRefresh(false);
}

void DPlayer::SetupDefenseSpeed() {
    if (!actor) return;
    const ActorAttribute& a = actor->actorAttrib;
    using T = ActorAttributeType;
    // Start and full speed form a pair: the speed functions below blend from the first to the
    // second over Full_Speed_Reach_Dist_.
    Safe_Zone_Speed = a.GetAttrib(T::Safe_Zone_Speed);
    Safe_Zone_Start_Speed = a.GetAttrib(T::Safe_Zone_Start_Speed);
    Tough_Zone_Speed = a.GetAttrib(T::Tough_Zone_Speed);
    Tough_Zone_Start_Speed = a.GetAttrib(T::Tough_Zone_Start_Speed);
    Dynamic_Zone_Speed = a.GetAttrib(T::Dynamic_Zone_Speed);
    Dynamic_Zone_Start_Speed = a.GetAttrib(T::Dynamic_Zone_Start_Speed);
    Full_Speed_Reach_Dist_ = a.GetAttrib(T::Full_Speed_Reach_Dist);
    Tough_Zone_Chance_ = a.GetAttrib(T::Tough_Zone_Chance);
    Dynamic_Zone_Chance_ = a.GetAttrib(T::Dynamic_Zone_Chance);
    Linedrive_Chance_ = a.GetAttrib(T::Linedrive_Chance);
    Fence_Play_Delay_ = a.GetAttrib(T::Fence_Play_Delay);
}

void DPlayer::SetupDefenseThrow() {
    if (!actor) return;
    const ActorAttribute& a = actor->actorAttrib;
    using T = ActorAttributeType;
    Base_Throw_Speed_KPH_ = a.GetAttrib(T::Base_Throw_Speed_KPH);
    Base_Throw_Speed_ = a.GetAttrib(T::Base_Throw_Speed);
    Throw_Speed_Deviation_ = a.GetAttrib(T::Throw_Speed_Deviation);
    Throw_Front_Speed_Rate_ = a.GetAttrib(T::Throw_Front_Speed_Rate);
    Throw_Back_Speed_Rate_ = a.GetAttrib(T::Throw_Back_Speed_Rate);
    Throw_ForeHand_Speed_Rate_ = a.GetAttrib(T::Throw_ForeHand_Speed_Rate);
    Throw_BackHand_Speed_Rate_ = a.GetAttrib(T::Throw_BackHand_Speed_Rate);
    Throw_TwoStep_Motion_Probability_ = a.GetAttrib(T::Throw_TwoStep_Motion_Probability);
    Throw_CancelDelay_Probability_ = a.GetAttrib(T::Throw_CancelDelay_Probability);
    Outfielder_Throw_OffTarget_Probability_ = a.GetAttrib(T::Outfielder_Throw_OffTarget_Prob);
}

void DPlayer::SetupDefenseError() {
    if (!actor) return;
    const ActorAttribute& a = actor->actorAttrib;
    using T = ActorAttributeType;
    Throw_Wide_Probability_ = a.GetAttrib(T::Throw_Wide_Probability);
    Throw_Juggle_Probability_ = a.GetAttrib(T::Throw_Juggle_Probability);
    EasyCatch_Fumble_Probability_ = a.GetAttrib(T::EasyCatch_Fumble_Probability);
    Outfielder_Diving_Fail_Probability_ = a.GetAttrib(T::Outfielder_Diving_Fail_Prob);
}

void DPlayer::SetupCatcherStat() {
    if (!actor) return;
    Catcher_Block_Probability_ = actor->actorAttrib.GetAttrib(ActorAttributeType::Catcher_Block_Probability);
    Catcher_Steal_Throw_Delay_ = actor->actorAttrib.GetAttrib(ActorAttributeType::Catcher_Steal_Throw_Delay);
}

E_PLAYER_POSITION DPlayer::DefenseRole() const { return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE; }
bool DPlayer::isLeftHand() const { return actor && actor->isLeftHand; }
bool DPlayer::isInfielder() const { return actor && actor->isInfielder(); }
bool DPlayer::isHomeTeam() const { return actor && actor->isHomeTeam; }
// Null stands for no actor, no model or a model that is no longer valid. Callers in this class
// then fall back to the plain transform.
ActorObject* DPlayer::model() const { return actor && actor->model && actor->model->isValid() ? actor->model.get() : nullptr; }
Engine::Animator* DPlayer::animator() const { return actor ? actor->animator() : nullptr; }
// True for the pitcher and the catcher alike. Catch_Reach_Time adds Pitcher_Delay for them and
// GetAverageSpeed takes it off again, so the two must agree on who is delayed.
bool DPlayer::OnDelay() const {
    const E_PLAYER_POSITION r = DefenseRole();
    return r == E_PLAYER_POSITION::ePP_P || r == E_PLAYER_POSITION::ePP_C;
}
Engine::Transform* DPlayer::transform() const { return transform_.get(); }

void DPlayer::SetupGoDugoutType(int type, float delay) {
    goDugoutType_ = type;
    // Stored as an absolute time counted from the clock of the last Update: at clock 30 a delay of
    // 2 gives 32.
    goDugoutTime_ = CurTime_ + delay;
}

void DPlayer::SetupRoundingStartTime(float delay, ROUNDING_TYPE type) {
    RoundingType_ = type;
    roundingStartTime_ = CurTime_ + delay;
}

void DPlayer::RenewPlayKey() {
    // Starting from the old key makes the loop draw at least once and repeat until the value
    // differs, so two keys in a row are never equal.
    int key = playKey_;
    while (key == playKey_) key = Engine::Random::Range(0, 2147483647);
    playKey_ = key;
}

float DPlayer::Safe_Speed_By_Dist(float d) const {
    // Example: start speed 4, full speed 8 and a full-speed distance of 10: at d = 5 the ratio is
    // 0.5 and the speed is 6. Full_Speed_Reach_Dist_ must not be zero.
    return Engine::Mathf::Lerp(Safe_Zone_Start_Speed, Safe_Zone_Speed, d / Full_Speed_Reach_Dist_);
}
float DPlayer::Tough_Speed_By_Dist(float d) const {
    return Engine::Mathf::Lerp(Tough_Zone_Start_Speed, Tough_Zone_Speed, d / Full_Speed_Reach_Dist_);
}
float DPlayer::Dynamic_Speed_By_Dist(float d) const {
    return Engine::Mathf::Lerp(Dynamic_Zone_Start_Speed, Dynamic_Zone_Speed, d / Full_Speed_Reach_Dist_);
}
float DPlayer::Safe_Speed_By_Time(float t) const {
    // The ramp's length in time is its distance divided by the full speed: 10 / 8 = 1.25, so t =
    // 0.625 is halfway and gives the middle speed.
    return Engine::Mathf::Lerp(Safe_Zone_Start_Speed, Safe_Zone_Speed, t / (Full_Speed_Reach_Dist_ / Safe_Zone_Speed));
}
float DPlayer::Tough_Speed_By_Time(float t) const {
    return Engine::Mathf::Lerp(Tough_Zone_Start_Speed, Tough_Zone_Speed,
                               t / (Full_Speed_Reach_Dist_ / Tough_Zone_Speed));
}
// Uses shared DDefine values instead of the fielder's attributes, so the hustle speed for a
// distance is the same for all fielders.
float DPlayer::Hustle_Speed_By_Dist(float d) {
    return Engine::Mathf::Lerp(DDefine::Hustle_Start_Speed, DDefine::Hustle_Full_Speed,
                               d / DDefine::Hustle_FullSpeed_Dist);
}

float DPlayer::Catch_Reach_Time(Vector3 target, HIT_CATCH_SPEED_TYPE speedType) const {
    // The foot point lies on the ground but the target is used as given, so any height in it
    // lengthens the run.
    const float d = Vector3::Distance(GetFootStepPos(), target);
    float speed = 0.0f;
    switch (speedType) {
        case HIT_CATCH_SPEED_TYPE::ToughSpeed: speed = Tough_Speed_By_Dist(d); break;
        case HIT_CATCH_SPEED_TYPE::DynamicSpeed: speed = Dynamic_Speed_By_Dist(d); break;
        case HIT_CATCH_SPEED_TYPE::Hustle: speed = Hustle_Speed_By_Dist(d); break;
        // Speed types without a case of their own run at the safe speed.
        default: speed = Safe_Speed_By_Dist(d); break;
    }
    // The speed for the whole distance is applied to the whole run: 12 metres at speed 6 take 2,
    // plus Pitcher_Delay for the pitcher or catcher.
    return d / speed + (OnDelay() ? DDefine::Pitcher_Delay : 0.0f);
}

float DPlayer::GetAverageSpeed(Vector3 start, Vector3 target, float time) const {
    const float d = Vector3::Distance(start, target);
    // The speed needed to cover the distance in the given time, with the delay taken out of the
    // running time. The time must be greater than Pitcher_Delay for the pitcher and catcher and
    // greater than 0 for the others, or the result is no usable speed.
    return OnDelay() ? d / (time - DDefine::Pitcher_Delay) : d / time;
}

bool DPlayer::IsToughZone(Vector3 start, Vector3 target, float time) const {
    const Vector3 a = Ground(start), b = Ground(target);
    const float d = Vector3::Distance(a, b);
    const float need = GetAverageSpeed(a, b, time);
    // The lower limit is excluded and the upper one included. With a safe speed of 5 and a tough
    // speed of 6, a need of 5 is not tough, 5.5 and 6 are, and 6.5 belongs to IsDynamicZone.
    return need > Safe_Speed_By_Dist(d) && need <= Tough_Speed_By_Dist(d);
}

bool DPlayer::IsDynamicZone(Vector3 start, Vector3 target, float time) const {
    const Vector3 a = Ground(start), b = Ground(target);
    // There is no upper limit: a need above even the dynamic speed also returns true, so this
    // alone does not prove that the ball can be reached.
    return GetAverageSpeed(a, b, time) > Tough_Speed_By_Dist(Vector3::Distance(a, b));
}

float DPlayer::FencePlay_Reach_Time(float fenceHitTime, float fenceHitForce, Vector3 fenceImpactPos,
                                    Vector3 target) const {
    // For callers that want just the arrival time; the place, stop time and delay are dropped.
    Vector3 pos;
    float stop = 0.0f, delay = 0.0f;
    return FencePlay_Reach_Time(fenceHitTime, fenceHitForce, fenceImpactPos, target, pos, stop, delay);
}

float DPlayer::FencePlay_Reach_Time(float fenceHitTime, float fenceHitForce, Vector3 fenceImpactPos, Vector3 target,
                                    Vector3& fencePlayPos, float& stopTime, float& delay) const {
    // Places the force between the two limits: with limits 10 and 30 a force of 20 gives 0.5. The
    // same share sets how far from the fence he waits and how much of Fence_Play_Delay_ applies.
    const float f = (fenceHitForce - DDefine::FencePlayMinDistForce) /
                    (DDefine::FencePlayMaxDistForce - DDefine::FencePlayMinDistForce);
    const Vector3 foot = GetFootStepPos();
    // The rebound is played in front of the fence, on the fielder's side of it: offset toward the
    // target, never through the fence.
    const Vector3 inField = (Ground(target) - Ground(foot)).normalized();
    Vector3 P = Ground(fenceImpactPos) + inField * Engine::Mathf::Lerp(DDefine::FencePlayMinDist, DDefine::FencePlayMaxDist, f);
    const float d = Vector3::Distance(P, foot);
    // Time of the first leg, from where he stands to the waiting point.
    stopTime = d / Tough_Speed_By_Dist(d);
    // He has to be standing 0.3 before the ball hits the fence.
    const float t = fenceHitTime - 0.3f;
    if (stopTime > t) {
        // The waiting point is too far to reach in time, so he runs straight toward the target for
        // t and waits where that takes him. Example: t = 2 at speed 6 puts him 12 metres along the
        // line.
        P = foot + (target - foot).normalized() * (t * Tough_Speed_By_Time(t));
        stopTime = t;
    }
    // The second leg starts from the point actually reached, which is why it is measured after the
    // correction above.
    const float d2 = Vector3::Distance(Ground(P), Ground(target));
    delay = Engine::Mathf::Lerp(0.0f, Fence_Play_Delay_, f);
    fencePlayPos = P;
    // An absolute time. The first leg is not added because it ends before the fence hit. Example:
    // hit at 3, delay 0.2 and a second leg of 4 metres at speed 5 give 0.8 + 0.2 + 3 = 4.
    return d2 / Tough_Speed_By_Dist(d2) + delay + fenceHitTime;
}

void DPlayer::SetToughDynamicCatchChance() {
    // The comparison is strict, so a chance of 0 never succeeds, not even on a roll of 0.
    ToughCatch_ = Tough_Zone_Chance_ > Engine::Random::Range(0.0f, 100.0f);
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    // The pitcher never gets a dynamic catch. His roll is drawn all the same, so the number of
    // random draws does not depend on the role.
    DynamicCatch_ = Dynamic_Zone_Chance_ > roll && DefenseRole() != E_PLAYER_POSITION::ePP_P;
    Engine::Debug::Log(Text::Format("{0} 선수의 이번 타구 터프 캐치(확률{1}%) : {2}, 다이나믹 캐치(확률{3}%) : {4}",
                              DefenseRole(), Tough_Zone_Chance_, ToughCatch_, Dynamic_Zone_Chance_, DynamicCatch_));
}

// The ratio scales the percentage before the roll: a chance of 40 with ratio 0.5 is tested as 20.
bool DPlayer::CheckLineDriveChance(float ratio) const { return Utility::CheckRandomPer100(Linedrive_Chance_ * ratio); }

// Keeps the earliest time offered. Reset puts the largest float here, so the first real time after
// it is taken.
void DPlayer::RenewBestHustle(float t) { BestHustleTime_ = std::min(BestHustleTime_, t); }
void DPlayer::RenewBestBackup(float t) { BestBackupTime_ = std::min(BestBackupTime_, t); }

Vector3 DPlayer::GetFootStepPos() const { return Ground(FootStepPosY()); }

// Tries the pelvis-based foot point, then the model's position, then the transform, and ends at
// zero. Unlike GetFootStepPos it keeps the height, which the mound placement needs.
Vector3 DPlayer::FootStepPosY() const {
    if (ActorObject* m = model()) {
        const Engine::Transform* pelvis = m->footStep_byPelvis();
        return pelvis ? pelvis->position() : m->GetPosition();
    }
    const Engine::Transform* t = transform();
    return t ? t->position() : Vector3::zero;
}

Vector3 DPlayer::GetPlayerPosNoY() const {
    if (ActorObject* m = model()) return m->GetPlayerPos_YZero();
    const Engine::Transform* t = transform();
    return t ? Ground(t->position()) : Vector3::zero;
}

Vector3 DPlayer::forwadVector() const {
    const Engine::Transform* t = transform();
    // Without a transform the fixed forward direction is returned, so callers still get a usable
    // direction instead of a zero vector.
    return t ? t->forward() : Vector3::forward;
}

Vector3 DPlayer::ThrowHandPos() const {
    // Falls back to the fielder's own position when the model has no such bone; GlovePos does the
    // same.
    if (ActorObject* m = model(); m && m->throwHand()) return m->throwHand()->position();
    const Engine::Transform* t = transform();
    return t ? t->position() : Vector3::zero;
}

Vector3 DPlayer::GlovePos() const {
    if (ActorObject* m = model(); m && m->glove()) return m->glove()->position();
    const Engine::Transform* t = transform();
    return t ? t->position() : Vector3::zero;
}

void DPlayer::SetPosition(Vector3 p) { SetPosition(p, nullptr); }

// `moundGround` has three states: null means the ground has not been looked up and is found here,
// an empty optional means it was looked up without a result, and a value is the height to stand
// on.
void DPlayer::SetPosition(Vector3 p, const std::optional<float>* moundGround) {
    Engine::Transform* t = transform();
    if (!t) return;
    ActorObject* m = model();
    if (!actor || !m) {
        // Without an actor or a model the point is written as given, with none of the height rules
        // below.
        t->SetPosition(p);
        return;
    }
    // The first rule that applies decides the height. While the mound check is active the fielder
    // follows the mound, whatever his role.
    if (ActivateMoundCheck_) {
        p = moundGround ? DPlayerFunc::PlaceOnMoundGround(p, MoundCheckYModify_, *moundGround)
                        : DPlayerFunc::GetMoundCheckPosition(p, MoundCheckYModify_);
    } else if (DefenseRole() == E_PLAYER_POSITION::ePP_P) {
        // Off the mound check the pitcher keeps the height he is given, plus the modification.
        p.y += MoundCheckYModify_;
    } else {
        // All other fielders stand at height 0, whatever height the caller passed.
        p.y = 0.0f;
    }
    m->SetPosition(p);
}

// Moves along x and z and keeps the present height; the height in `p` is ignored.
void DPlayer::SetPosition_Y(Vector3 p) {
    Engine::Transform* t = transform();
    if (!t) return;
    if (ActorObject* m = model()) {
        m->SetPosition({p.x, m->GetPosition().y, p.z});
    } else {
        t->SetPosition({p.x, t->position().y, p.z});
    }
}

void DPlayer::SetPosition_Force(Vector3 p) {
    // Skips the mound and ground rules of SetPosition, so the caller's height stands as given.
    if (Engine::Transform* t = transform()) t->SetPosition(p);
}

void DPlayer::SetRotation(Quaternion q) {
    if (Engine::Transform* t = transform()) t->SetRotation(q);
}

void DPlayer::Verify_MoundCheck() {
    // Once the check is active, StepMoundCheck does the tracking and this test for stepping on has
    // nothing to add.
    if (MoundCheckException_ || ActivateMoundCheck_) return;
    ActorObject* m = model();
    const Engine::Transform* pelvis = m ? m->footStep_byPelvis() : nullptr;
    const std::uint64_t footVersion = pelvis ? pelvis->worldVersion() : 0;
    // The same version means the foot has not moved since a test that found it off the mound, so
    // the answer still holds. Version 0 marks a foot without a usable version and is always
    // tested.
    if (footVersion != 0 && footVersion == offMoundFootVersion_) return;
    CheckFootOnMound(m, pelvis, footVersion);
}

void DPlayer::CheckFootOnMound(ActorObject* m, const Engine::Transform* pelvis, std::uint64_t footVersion) {
    // Stored before the test as if the foot were off the mound; the branch that finds it on the
    // mound takes this back.
    offMoundFootVersion_ = footVersion;
    // The cheap bound comes first, since the exact test needs the bone's world position.
    if (pelvis && FootSurelyOffMound(*pelvis, transform())) return;
    if (Vector3::Distance(GetFootStepPos(), Ground(Utility::MoundPos)) < DDefine::Mound_Radius) {
        // Forgets the version, so that the test runs again once the mound check is switched off,
        // even if the foot has not moved.
        offMoundFootVersion_ = 0;
        ActiveMoundCheck();
        // Puts the model at mound height at once; otherwise it would wait for the first timed
        // placement.
        if (m) m->SetPosition(DPlayerFunc::GetMoundCheckPosition(m->GetPosition(), MoundCheckYModify_));
    }
}

void DPlayer::ActiveMoundCheck() {
    ActivateMoundCheck_ = true;
    // Restarts the timer, so the first timed placement waits until more than 0.016 has built up.
    MoundCheckTimerTick_ = 0.0f;
}

void DPlayer::SetMoundCheckException(bool b) {
    // The modification is cleared in both directions, so a caller that wants one must set it after
    // this call.
    MoundCheckYModify_ = 0.0f;
    MoundCheckException_ = b;
    // Setting the exception also stops a running check. Lifting it does not start one: the next
    // Verify_MoundCheck decides that from the foot's position.
    if (b) ActivateMoundCheck_ = false;
}

void DPlayer::SetTrigger(std::string_view name) { AniParamFunc::SetTrigger(actor, name); }
void DPlayer::ResetTrigger(std::string_view name) { AniParamFunc::ResetTrigger(actor, name); }
void DPlayer::SetParameter(std::string_view name, int value) { AniParamFunc::SetInt(actor, name, value); }
int DPlayer::GetParameter(std::string_view name) const { return AniParamFunc::GetInt(actor, name); }
void DPlayer::SetParameterBool(std::string_view name, bool value) { AniParamFunc::SetBool(actor, name, value); }
bool DPlayer::GetParameterBool(std::string_view name) const { return AniParamFunc::GetBool(actor, name); }
void DPlayer::SetParameterFloat(std::string_view name, float value) { AniParamFunc::SetFloat(actor, name, value); }
float DPlayer::GetParameterFloat(std::string_view name) const { return AniParamFunc::GetFloat(actor, name); }
void DPlayer::CrossFadeInFixedTime(std::string_view state, float duration, int layer, float offset) {
    AniParamFunc::CrossFadeInFixedTime(actor, state, duration, layer, offset);
}
void DPlayer::PlayAnimation(std::string_view state, int layer, float normalizedTime) {
    // The start point is held within 0 to 1, so an out-of-range value starts at an end of the
    // clip.
    if (Engine::Animator* a = animator()) a->Play(state, layer, Engine::Mathf::Clamp01(normalizedTime));
}

void DPlayer::SetReady(float /*lrValue*/, float /*lhValue*/, int forceID, bool bForce) {
    const E_PLAYER_POSITION role = DefenseRole();
    // The infielder's type, used unless a role below replaces it.
    int type = 21;
    if (actor && actor->isOutfielder()) {
        type = 23;
    } else if (role == E_PLAYER_POSITION::ePP_C) {
        // A catcher assigned to a foul ball gets his own type in place of the usual crouch.
        type = CatcherFoulFlyCatch() ? 9999 : 11;
    } else if (role == E_PLAYER_POSITION::ePP_3B) {
        type = 22;
    }
    // A forced type overrides the role's choice, the foul-ball one included; 0 and negative values
    // mean no forcing.
    if (forceID > 0) type = forceID;
    // The parameters are set before the trigger below, so the animator already has them when it
    // picks the ready motion.
    SetParameter("DefenseReadyType", type);
    SetParameterBool("LeftHand", isLeftHand());
    SetParameterBool("Infielder", isInfielder());
    // Forcing plays the state directly from its start. Otherwise the trigger leaves the change to
    // the animator's own transitions.
    if (bForce) {
        const bool left = isLeftHand();
        switch (type) {
            case 11: PlayAnimation("DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1", 0, 0.0f); break;
            case 21: PlayAnimation("DEFENDER.DEFENSE.READY.INFIELDER_READY1", 0, 0.0f); break;
            case 22: PlayAnimation("DEFENDER.DEFENSE.READY.INFIELDER_READY2", 0, 0.0f); break;
            case 23: PlayAnimation("DEFENDER.DEFENSE.READY.OUTFIELDER_READY1", 0, 0.0f); break;
            case 100:
                PlayAnimation(left ? "DEFENDER.DEFENSE.READY.1B_BaseDefense_Left_Wait"
                                   : "DEFENDER.DEFENSE.READY.1B_BaseDefense_Wait",
                              0, 0.0f);
                break;
            case 101:
                PlayAnimation(left ? "DEFENDER.DEFENSE.READY.1B_BaseDefense_Left_Wait_Start"
                                   : "DEFENDER.DEFENSE.READY.1B_Move_Run_Defense_Wait_start",
                              0, 0.0f);
                break;
            case 9999: PlayAnimation("DEFENDER.CATCHER.C_DEFENSE.Catcher_FoulFly_StandUp", 0, 0.0f); break;
            // A forced type without a state here sets its parameters but starts no motion.
            default: break;
        }
    } else {
        SetTrigger("DefenseReady");
    }
    // Getting ready ends the outside guard and turns root motion back on in case the guard had
    // turned it off.
    DeactiveCheckOutSide();
}

bool DPlayer::CatcherFoulFlyCatch() const {
    const auto* dm = DefenseManager::Current();
    const IDHitCatchManager* hc = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // True for whichever fielder the prepared hit catch names, as long as the ball is foul;
    // SetReady asks it for the catcher alone.
    return hc && info && hc->SetupDone && hc->CatchPlayer() == DefenseRole() && info->isFoul;
}

// Returns acts in queue order, ended ones included, so callers test End themselves. The pointers
// belong to ActList_ and must not be kept past an erase. The cast relies on `type` matching the
// act's class.
template <class T>
std::vector<T*> DPlayer::ActsOf(D_ACT_TYPE type) const {
    std::vector<T*> out;
    for (const auto& act : ActList_) {
        if (act->type == type) out.push_back(static_cast<T*>(act.get()));
    }
    return out;
}

template <class T>
T& DPlayer::Queue(std::unique_ptr<T> act) {
    T& ref = *act;
    // The size before the append is the new act's index: with 3 acts in the list it is 3. The two
    // pushes must stay in this order.
    liveActs_.push_back(static_cast<std::uint32_t>(ActList_.size()));
    ActList_.push_back(std::move(act));
    // The reference stays good while the list grows, because the vector moves the owning pointers
    // and not the act itself.
    return ref;
}

void DPlayer::AddActAnimation(float startTime, std::string_view trigger, std::string_view param1, int value1,
                              std::string_view param2, int value2) {
    auto act = std::make_unique<DActAnimation>();
    act->StartTime = startTime;
    act->Trigger = std::string(trigger);
    // A parameter with an empty name is left out, so callers can pass none, one or two.
    if (!param1.empty()) act->Parameter.emplace_back(std::string(param1), value1);
    if (!param2.empty()) act->Parameter.emplace_back(std::string(param2), value2);
    // Capturing `this` works because the fielder owns the act list, so an act does not outlive
    // him.
    act->SetTrigger = [this](std::string_view n) { SetTrigger(n); };
    act->SetParameter = [this](std::string_view n, int v) { SetParameter(n, v); };
    Queue(std::move(act));
}

void DPlayer::AddActParameter(float startTime, std::string_view name, float value, bool lerp) {
    auto act = std::make_unique<DActParameter>();
    act->StartTime = startTime;
    act->Parameter = std::string(name);
    act->ParameterValue = value;
    act->Lerp = lerp;
    // The blend's starting time and value are taken when the act is queued, not at its start time.
    act->LerpTime = CurTime_;
    act->BeforeLerpValue = GetParameterFloat(name);
    act->SetParameter = [this](std::string_view n, float v) { SetParameterFloat(n, v); };
    Queue(std::move(act));
}

void DPlayer::AddActMove(float startTime, float endTime, Vector3 startPos, Vector3 endPos, bool atStartTimePos) {
    auto act = std::make_unique<DActMove>();
    act->Setup(atStartTimePos, false, startTime, endTime, startPos, endPos, Full_Speed_Reach_Dist_);
    act->GetPos = [this] { return GetFootStepPos(); };
    // Moves go through SetPosition, so the mound and ground height rules apply to them.
    act->SetPos = [this](Vector3 p) { SetPosition(p); };
    Queue(std::move(act));
}

void DPlayer::AddActMoveAccel(float startTime, float endTime, Vector3 startPos, Vector3 endPos,
                              bool atStartTimePos) {
    auto act = std::make_unique<DActMove>();
    // The second flag is the one difference from AddActMove and asks for the accelerating run.
    act->Setup(atStartTimePos, true, startTime, endTime, startPos, endPos, Full_Speed_Reach_Dist_);
    act->GetPos = [this] { return GetFootStepPos(); };
    act->SetPos = [this](Vector3 p) { SetPosition(p); };
    Queue(std::move(act));
}

void DPlayer::AddActRotation(float startTime, float duration, Vector3 origPos, Vector3 targetPos, bool bThrow,
                             bool bForceOrigPos, bool bReverseThrow) {
    auto act = std::make_unique<DActRotation>();
    act->SetTarget(transform());
    act->GetPos = [this] { return GetFootStepPos(); };
    // For a throw the reverse flag swaps the hand: a left-hander with it set gives true != true,
    // so he turns as a right-hander. Other rotations ignore that flag.
    const bool left = bThrow ? (isLeftHand() != bReverseThrow) : isLeftHand();
    act->ReserveRotate(Ground(origPos), Ground(targetPos), duration, startTime, bThrow, left,
                       bThrow ? false : bForceOrigPos);
    Queue(std::move(act));
}

void DPlayer::AddActRotationToBall(float startTime, float duration) {
    auto act = std::make_unique<DActRotationToBall>();
    act->Setup(transform(), startTime, duration);
    Queue(std::move(act));
}

void DPlayer::AddActStandAndTurn(bool bActive, float startTime) {
    auto acts = ActsOf<DActStandTurn>(D_ACT_TYPE::StandTurn);
    if (!bActive) {
        for (DActStandTurn* a : acts) {
            // Ends turns already under way and leaves waiting ones alone, unlike
            // RemoveStandAndTurn, which ends both.
            if (a->Start() && !a->End) a->End = true;
        }
        return;
    }
    if (!acts.empty()) {
        // Existing turns are set up again instead of queueing another, so at most one such act
        // builds up in the list.
        for (DActStandTurn* a : acts) a->Setup(startTime, transform());
        // The reused act may already have left the live list as spent; without this mark it would
        // not be stepped again.
        liveActsStale_ = true;
        return;
    }
    auto act = std::make_unique<DActStandTurn>();
    act->Setup(startTime, transform());
    act->SetTrigger = [this](std::string_view n) { SetTrigger(n); };
    act->SetParameter = [this](std::string_view n, float v) { SetParameterFloat(n, v); };
    Queue(std::move(act));
}

void DPlayer::RemoveStandAndTurn() {
    for (DActStandTurn* a : ActsOf<DActStandTurn>(D_ACT_TYPE::StandTurn)) a->End = true;
}

bool DPlayer::IsStandTurnOnPlay() const {
    for (DActStandTurn* a : ActsOf<DActStandTurn>(D_ACT_TYPE::StandTurn)) {
        if (a->Start() && !a->End) return true;
    }
    return false;
}

void DPlayer::AddHeadLook(float startTime, float endTime, float weight) {
    ActorObject* m = model();
    Engine::HeadLookController* look = m ? m->NewHeadLookComponent() : nullptr;
    // Without a head-look component nothing is queued, so acts of this kind always have one to
    // drive.
    if (!look) return;
    auto acts = ActsOf<DActHeadLook>(D_ACT_TYPE::HeadLook);
    if (acts.empty()) {
        acts.push_back(&Queue(std::make_unique<DActHeadLook>()));
    }
    // A new act and reused ones take the same setup path, which is why the new one is added to
    // `acts` first.
    for (DActHeadLook* a : acts) {
        a->GetPlayerPos = [this] { return GetFootStepPos(); };
        a->Setup(look, startTime, endTime, weight);
    }
    // Needed for a reused act, which may have been dropped from the live list when it was spent.
    liveActsStale_ = true;
}

void DPlayer::StopHeadLookAt() {
    for (DActHeadLook* a : ActsOf<DActHeadLook>(D_ACT_TYPE::HeadLook)) a->End = true;
    if (ActorObject* m = model()) {
        // Ending the acts stops further updates, but the component is separate and has to be
        // switched off itself.
        if (Engine::HeadLookController* look = m->NewHeadLookComponent()) look->SetEnabled(false);
    }
}

void DPlayer::AddActCatchWalk(bool bActive, Vector3 target, float startTime, float endTime) {
    if (!bActive) {
        std::erase_if(ActList_, [](const std::unique_ptr<DAct>& a) { return a->type == D_ACT_TYPE::CatchWalk; });
        // Erasing shifts the acts behind the gap, so the stored indexes may now point at the wrong
        // act or past the end of the list.
        liveActsStale_ = true;
        return;
    }
    auto acts = ActsOf<DActCatchWalk>(D_ACT_TYPE::CatchWalk);
    if (!acts.empty()) {
        for (DActCatchWalk* a : acts) a->Setup(startTime, endTime, transform(), target);
        // As with the stand-and-turn, a reused act may be missing from the live list.
        liveActsStale_ = true;
        return;
    }
    auto act = std::make_unique<DActCatchWalk>();
    act->Setup(startTime, endTime, transform(), target);
    act->SetTrigger = [this](std::string_view n) { SetTrigger(n); };
    act->SetParameter = [this](std::string_view n, float v) { SetParameterFloat(n, v); };
    act->SetParameterBool = [this](std::string_view n, bool v) { SetParameterBool(n, v); };
    Queue(std::move(act));
}

void DPlayer::ClearNotStartAct(D_ACT_TYPE type, float time) {
    for (const auto& act : ActList_) {
        // None selects all types, though the switch below still decides which of them can be
        // cleared.
        if (type != D_ACT_TYPE::None && act->type != type) continue;
        switch (act->type) {
            case D_ACT_TYPE::Animation:
                // Ends an act that has not started and is due at `time` or later: with time 5, one
                // due at 4 stays and one due at 5 ends.
                if (!act->Start() && !(static_cast<DActAnimation*>(act.get())->StartTime < time)) act->End = true;
                break;
            case D_ACT_TYPE::HeadLook:
                if (!act->Start() && !(static_cast<DActHeadLook*>(act.get())->StartTime < time)) act->End = true;
                break;
            case D_ACT_TYPE::Parameter:
                if (!act->Start() && !(static_cast<DActParameter*>(act.get())->StartTime < time)) act->End = true;
                break;
            case D_ACT_TYPE::Rotation: {
                const auto* r = static_cast<DActRotation*>(act.get());
                // Start is not asked here: a rotation already turning is ended too if it would
                // still be turning after `time`.
                if (r->StartTime > time || r->fTargetTime > time) act->End = true;
                break;
            }
            case D_ACT_TYPE::StandTurn:
            case D_ACT_TYPE::WalkAround:
            // These kinds end whether or not they have started, and `time` plays no part.
            case D_ACT_TYPE::CatchWalk: act->End = true; break;
            // Moves and rotations to the ball are left alone; ClearMovemet ends moves.
            default: break;
        }
    }
}

void DPlayer::ClearNotStartAnimation(std::string_view trigger, float time) {
    for (DActAnimation* a : ActsOf<DActAnimation>(D_ACT_TYPE::Animation)) {
        if (a->Trigger == trigger && !a->Start() && !(a->StartTime < time)) a->End = true;
    }
}

void DPlayer::RemoveActAnimation(std::string_view trigger) {
    for (DActAnimation* a : ActsOf<DActAnimation>(D_ACT_TYPE::Animation)) {
        // Unlike ClearNotStartAnimation this has no time limit: any waiting animation with the
        // trigger ends. One that has already started is left to run.
        if (a->Trigger == trigger && !a->Start()) a->End = true;
    }
}

void DPlayer::ClearMovemet() {
    for (DActMove* a : ActsOf<DActMove>(D_ACT_TYPE::Move)) a->ForceEnd();
}

void DPlayer::ClearRotation(bool bStarted) {
    for (DActRotation* a : ActsOf<DActRotation>(D_ACT_TYPE::Rotation)) {
        // True limits the call to rotations that have started; false ends waiting ones as well.
        if (!bStarted || a->Start()) a->End = true;
    }
}

void DPlayer::ReCalculateRotate() {
    for (DActRotation* a : ActsOf<DActRotation>(D_ACT_TYPE::Rotation)) {
        if (a->Start() && !a->End) a->ReCalcRotate();
    }
}

void DPlayer::ReCalcCurTime(float elapsed) {
    for (const auto& act : ActList_) {
        if (act->End) continue;
        switch (act->type) {
            // Keeps acts in step when the clock is set back: an act due at 12 with 10 elapsed
            // becomes due at 2, the same wait as before. Ended acts are skipped because their
            // times no longer matter.
            case D_ACT_TYPE::Animation: static_cast<DActAnimation*>(act.get())->StartTime -= elapsed; break;
            case D_ACT_TYPE::Parameter: static_cast<DActParameter*>(act.get())->StartTime -= elapsed; break;
            case D_ACT_TYPE::Move: static_cast<DActMove*>(act.get())->ReCalcCurTime(elapsed); break;
            case D_ACT_TYPE::Rotation: static_cast<DActRotation*>(act.get())->ReCalcCurTime(elapsed); break;
            default: break;
        }
    }
}

Vector3 DPlayer::BallOrCatcherPoint() const { return ballOrCatcherPos ? ballOrCatcherPos() : Vector3::zero; }

void DPlayer::Update(float fTime, BallPhysics* ball) {
    if (!actor) return;
    // Set before anything else, since acts and delays added during this step count from CurTime_.
    CurTime_ = fTime;
    // The flag still holds at the end time itself and falls on the first later step.
    if (fTime > ThrowCatchToThrowMotionEndTime) IsThrowCatchState = false;
    if (fTime > CatchDelayEndTime) IsHitCatchState = false;
    // Position corrections run before the acts, so acts that read the foot position see the
    // corrected one. Movement made by the acts is checked on the next step.
    if (CheckOutSide_) StepOutSideGuard();
    StepMoundCheck();
    // Most fielders stand with nothing left to play between plays.
    if (liveActsStale_ || !liveActs_.empty()) StepActs(fTime, ball);
}

void DPlayer::StepOutSideGuard() {
    const Vector3 foot = GetFootStepPos();
    if (Utility::Move_PlayerPos_Check_Outside(CheckOutSideBeforePos_, foot, outsideCasts_)) {
        // The last accepted position is restored and left unchanged, so the next step is again
        // measured from a point inside. Root motion is stopped because it would carry him out
        // again.
        SetPosition(CheckOutSideBeforePos_);
        if (Engine::Animator* a = animator()) a->SetApplyRootMotion(false);
    } else {
        CheckOutSideBeforePos_ = foot;
    }
}

void DPlayer::StepMoundCheck() {
    if (!ActivateMoundCheck_) {
        Verify_MoundCheck();
        // A check that has just been switched on already placed the model, so the timed part
        // starts with the next step.
        return;
    }
    MoundCheckTimerTick_ += Engine::Time::fixedDeltaTime();
    // At most one placement per step. With steps of 0.01 the timer reads 0.01, then 0.02, which
    // places him and carries 0.004 over to the next step.
    if (MoundCheckTimerTick_ > 0.016f) {
        // Both placements stand at the foot's x and z, so they share one cast. Over a hole the
        // height modification is added twice, once by each.
        const Vector3 foot = FootStepPosY();
        const std::optional<float> ground = DPlayerFunc::MoundGroundHeight(foot);
        SetPosition(DPlayerFunc::PlaceOnMoundGround(foot, MoundCheckYModify_, ground), &ground);
        MoundCheckTimerTick_ -= 0.016f;
    }
    // Read again because the placement above may have moved the foot.
    const Vector3 foot = FootStepPosY();
    if (Vector3::Distance(Ground(foot), Ground(Utility::MoundPos)) > DDefine::Mound_Radius) {
        // Cleared before the call below, so that SetPosition takes its flat-ground path instead of
        // putting him back at mound height.
        ActivateMoundCheck_ = false;
        SetPosition({foot.x, 0.0f, foot.z});
    }
}

void DPlayer::StepActs(float fTime, BallPhysics* ball) {
    if (liveActsStale_) FindLiveActs();
    // Shared by the whole pass, so at most one animation trigger goes out per step.
    bool animationFired = false;
    // Acts queued during the pass join the live list and are visited in the same pass.
    size_t kept = 0;
    for (size_t k = 0; k < liveActs_.size(); ++k) {
        // The index is copied first, because an act queued inside StepAct can make the live list
        // reallocate.
        const size_t i = liveActs_[k];
        StepAct(*ActList_[i], fTime, ball, animationFired);
        if (liveActsStale_) {
            // An act was set up again or the list changed under the pass: the rest of it walks
            // the list as it stands, and the next step finds the live acts again.
            StepActsFrom(i + 1, fTime, ball, animationFired);
            return;
        }
        // Compacts the list in place. `kept` never passes `k`, so no unread entry is overwritten:
        // with live acts 2, 5 and 7 and act 5 spent, the list becomes 2, 7.
        if (!ActList_[i]->Spent()) liveActs_[kept++] = static_cast<std::uint32_t>(i);
    }
    liveActs_.resize(kept);
}

void DPlayer::StepActsFrom(size_t first, float fTime, BallPhysics* ball, bool& animationFired) {
    // Index walk: acts queued during the pass are visited in the same pass.
    for (size_t i = first; i < ActList_.size(); ++i) StepAct(*ActList_[i], fTime, ball, animationFired);
}

void DPlayer::FindLiveActs() {
    liveActs_.clear();
    // Walks in list order, so live acts keep running in the order they were queued.
    for (size_t i = 0; i < ActList_.size(); ++i) {
        if (!ActList_[i]->Spent()) liveActs_.push_back(static_cast<std::uint32_t>(i));
    }
    liveActsStale_ = false;
}

void DPlayer::StepAct(DAct& act, float fTime, BallPhysics* ball, bool& animationFired) {
    if (act.End) return;
    switch (act.type) {
        case D_ACT_TYPE::Animation: {
            // Another animation due in the same step waits; it is not lost, since it has not been
            // updated.
            if (animationFired) break;
            auto* anim = static_cast<DActAnimation*>(&act);
            if (anim->Update(fTime, LogTrigger)) {
                animationFired = true;
                const std::string trigger = anim->Trigger;
                if (LogTrigger) Engine::Debug::Log("Trigger : " + trigger);
                // A new motion takes over from a running stand-and-turn. The start time is not
                // used when switching off.
                AddActStandAndTurn(false, -1.0f);
                CheckAfterAniTrigger(trigger);
            }
            break;
        }
        case D_ACT_TYPE::Move:
            // When the move's update returns true, stand-and-turns are ended, waiting ones
            // included.
            if (static_cast<DActMove*>(&act)->Update(fTime)) RemoveStandAndTurn();
            break;
        case D_ACT_TYPE::Rotation: static_cast<DActRotation*>(&act)->Update(fTime); break;
        case D_ACT_TYPE::RotationToBall:
            // Without a ball the act stays queued and is tried again on later steps.
            if (ball) static_cast<DActRotationToBall*>(&act)->Update(fTime, ball->GetPosition());
            break;
        case D_ACT_TYPE::StandTurn: {
            // The ball's point is worked out only on the steps the turn looks at it.
            auto* turn = static_cast<DActStandTurn*>(&act);
            const Vector3 point = turn->ReadsTarget(fTime) ? BallOrCatcherPoint() : Vector3::zero;
            if (turn->Update(fTime, point, isLeftHand())) {
                // The turn motion does not rotate him itself: the rotation is a separate act,
                // queued to begin a little after the turn's start. It joins the list during this
                // pass.
                AddActRotation(fTime + DDefine::Stand_Turn_Rotate_StartTime, DDefine::Stand_Turn_Rotate_Duration,
                               GetFootStepPos(), point);
            }
            break;
        }
        case D_ACT_TYPE::HeadLook:
            if (ball) static_cast<DActHeadLook*>(&act)->Update(fTime, ball->GetPosition());
            break;
        case D_ACT_TYPE::CatchWalk: {
            auto* walk = static_cast<DActCatchWalk*>(&act);
            if (walk->Update(fTime, Vector3::zero, isLeftHand()) && walk->shouldRotate) {
                const Vector3 target = walk->RotateTargetPos;
                // Cleared before queueing, so one request from the walk gives one rotation and not
                // one per step.
                walk->shouldRotate = false;
                AddActRotation(fTime, 0.1f, GetFootStepPos(), target);
            }
            break;
        }
        case D_ACT_TYPE::Parameter: static_cast<DActParameter*>(&act)->Update(fTime, LogTrigger); break;
        default: break;
    }
}

void DPlayer::CheckAfterAniTrigger(std::string_view trigger) {
    CheckOutSideTrigger(trigger);
    CheckRemoveAnimation(trigger);
    CheckHitCatchSound(trigger);
}

void DPlayer::CheckOutSideTrigger(std::string_view trigger) {
    if (trigger == "HitCatch") {
        // The guard covers the movement after a hit catch. It ends with the dugout trigger, with
        // SetReady or by its own timer.
        ActiveCheckOutSide();
    } else if (trigger == "GoDugOut") {
        DeactiveCheckOutSide();
    }
}

void DPlayer::CheckRemoveAnimation(std::string_view trigger) {
    if (trigger == "Throw" || trigger == "ThrowCatch" || trigger == "Juggle") {
        // With -1 as the limit this ends all waiting animations due at -1 or later, so leftovers
        // do not interrupt the throw, catch or juggle that just began.
        ClearNotStartAct(D_ACT_TYPE::Animation, -1.0f);
    } else if (trigger == "HitCatch") {
        ResetTrigger("Run");
        ResetTrigger("RunStop");
        SetParameterBool("ShouldRotate_OnExit", true);
    } else if (trigger == "BaseStep") {
        SetParameterBool("ShouldRotate_OnExit", true);
    } else if (trigger == "RunStop") {
        ResetTrigger("Run");
        const int type = GetParameter("RunStopType");
        // Stop types 1101 to 1108 leave the flag as it is; 1100 and 1109 would set it.
        if (type < 1101 || type > 1108) SetParameterBool("ShouldRotate_OnExit", true);
    } else if (trigger == "Idle" || trigger == "CatchWait") {
        ResetTrigger("Run");
    } else if (trigger == "Run") {
        // Once he runs, a waiting catch-end motion must not cut in.
        RemoveActAnimation("CatchEnd");
    } else if (trigger == "GoDugOut") {
        ClearMovemet();
    } else if (trigger == "RoundingReady") {
        // Moves need their own call, because ClearNotStartAct leaves them out.
        ClearMovemet();
        ClearNotStartAct(D_ACT_TYPE::None, -1.0f);
    }
}

void DPlayer::CheckHitCatchSound(std::string_view trigger) {
    if (trigger != "HitCatch") return;
    // Read back from the animator, so the catch type has to be set before the trigger is handled.
    // Two of the types play the sliding sound.
    const int type = GetParameter("HitCatchType");
    if (type != 2002 && type != 2003) return;
    if (CallBackManager* cb = Instance::CALLBACK_MANAGER()) {
        cb->PlayEffectSound(CallBackManager::Mechanism_Effect_Sound::DefenderSliding);
    }
}

void DPlayer::ActiveCheckOutSide() {
    CheckOutSide_ = true;
    // The present foot point becomes the first accepted position, so it must be inside the field
    // when the guard starts.
    CheckOutSideBeforePos_ = GetFootStepPos();
    // The timer can outlast the fielder, so it holds a weak reference and does nothing once he is
    // gone. This needs the fielder to be owned by a shared_ptr.
    std::weak_ptr<DPlayer> self = weak_from_this();
    DInvokeManager::Invoke(
        DeactiveCheckOutSideKey,
        [self] {
            if (auto p = self.lock()) p->DeactiveCheckOutSide();
        },
        10.0f);
}

void DPlayer::DeactiveCheckOutSide() {
    CheckOutSide_ = false;
    // Undoes what StepOutSideGuard does when it stops him at the limit.
    if (Engine::Animator* a = animator()) a->SetApplyRootMotion(true);
}

void DPlayer::RecordPosition(DEFENSE_REWIND_TIMING timing) {
    Engine::Transform* t = transform();
    ActorObject* m = model();
    if (!t || !actor || !m || !m->gameObject()) return;
    // The transform's own position is kept here, not the foot point. Recording the same timing
    // again replaces the earlier entry.
    RecordedPosition[timing] = t->position();
    RecordedRotation[timing] = t->rotation();
    if (LogTrigger) Engine::Debug::LogError(Text::Format("Record Position : {0}", t->position().ToString()));
}

Vector3 DPlayer::GetRecordPosition(DEFENSE_REWIND_TIMING timing) const {
    auto it = RecordedPosition.find(timing);
    // Zero also stands for a timing that was not recorded, so the result alone does not tell the
    // two apart.
    return it == RecordedPosition.end() ? Vector3::zero : it->second;
}

Quaternion DPlayer::GetRecordRotation(DEFENSE_REWIND_TIMING timing) const {
    auto it = RecordedRotation.find(timing);
    return it == RecordedRotation.end() ? Quaternion::identity : it->second;
}

void DPlayer::RecordThrowNormalizedTime() {
    Engine::Animator* a = animator();
    if (!a || a->layerCount() == 0) return;
    const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // A time of 0 or less is ignored, which keeps the last useful value.
    if (t > 0.0f) PitcherRecoredNormalizedTime = t;
}

void DPlayer::Reset(bool fullReset) {
    State = DEFENSE_STATE_TYPE::None;
    StateParameter = 0;
    // The largest float lets any real time win in RenewBestHustle and RenewBestBackup.
    BestHustleTime_ = std::numeric_limits<float>::max();
    BestBackupTime_ = std::numeric_limits<float>::max();
    NoHustleFlag_ = false;
    // Must come before the list is cleared, because it looks up the head-look acts there and
    // switches off their component.
    StopHeadLookAt();
    ActList_.clear();
    // The indexes go together with the acts they point at.
    liveActs_.clear();
    liveActsStale_ = true;
    // A partial reset stops here: the duty and acts are gone, but the mound check, outside guard,
    // fumble and juggle flags and delay times carry on.
    if (!fullReset) return;
    if (actor) actor->IKStateMachineHash = -1;
    ActivateMoundCheck_ = false;
    MoundCheckException_ = false;
    MoundCheckTimerTick_ = 0.0f;
    MoundCheckYModify_ = 0.0f;
    SetParameterBool("ShouldRotate_OnExit", false);
    Fumbled_ = false;
    Juggled_ = false;
    OriginalFeetBaseCover_ = false;
    CheckOutSide_ = false;
    CheckOutSideBeforePos_ = Vector3::zero;
    CatchDelayEndTime = 0.0f;
    goDugoutType_ = -1;
    goDugoutTime_ = -1.0f;
    roundingStartTime_ = -1.0f;
    RoundingType_ = ROUNDING_TYPE::None;
    EndMotionTime = 0.0f;
}

}  // namespace Vesk::Mechanism
