/*
 * Drives one umpire's model: it binds the model's animator and bones, then plays a queue of timed
 * acts that place, move, turn or animate it. Initialize must succeed first, since the other
 * methods work on the model and animator it stores. SetActList appends acts to ActList and records
 * their indices in liveActs_; UpdateAct plays the live ones against curTime_ and drops those that
 * are done. Smooth turning runs beside the queue, through TurnToward, and can outlast the act that
 * began it. Reset returns the umpire to his basic state and empties the queue.
 */
#include "mechanism/umpire/Judge.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/umpire/JudgeDefenseView.h"
#include "mechanism/umpire/JudgeStateMachineBase.h"
#include "mechanism/umpire/JudgementFormationFunction.h"

namespace Vesk::Mechanism {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;

// Returns false, with an error logged, when there is no model or it has no Animator; bones and
// position are then not set up.
bool Judge::Initialize(Role role, Engine::GameObject* model, bool /*tool*/) {
    playerRole_ = role;
    playerObject_ = model;
    rewind_Motion_MoveTime = 0.0f;
    animator_ = model ? model->GetComponent<Engine::Animator>() : nullptr;
    if (!animator_) {
        Engine::Debug::LogError(Text::Format("Player.Initialize() Not found Animator Component! : {0} / eRole({1})",
                                             model ? model->name() : std::string("null"), EnumName(role)));
        return false;
    }
    for (JudgeStateMachineBase* behaviour : animator_->GetBehaviours<JudgeStateMachineBase>()) {
        behaviour->Initialize(this);
    }
    // Having an animator implies having a model, so model is used without a null test from here
    // on.
    Engine::Transform* root = model->transform()->Find("Root_Dummy");
    playerRootDummy_ = root ? root->gameObject() : nullptr;
    // Cleared first because the search below keeps the first match, and would otherwise hold on to
    // objects from an earlier model.
    playerFootStep_ = nullptr;
    playerShadow_ = nullptr;
    IterateChildren(playerRootDummy_.get(), [this](Engine::GameObject* child) {
        if (!playerFootStep_ && child->name() == "Bip001 Pelvis") playerFootStep_ = child;
        if (!playerShadow_ && child->name() == "ShadowPlane") playerShadow_ = child;
    });
    SetOriginalPosition();
    LoadBiped();
    return true;
}

void Judge::SetOriginalPosition() {
    Engine::GameObject* model = playerObject_.get();
    if (!model) return;
    Vector3 spot;
    // A role without a ready spot leaves the model where it stands; it is still turned below.
    if (JudgementFormationFunction::ReadySpot(playerRole_, false, spot)) model->transform()->SetPosition(spot);
    // Faces the world origin from the position just set: from (3, 0, 4) the view is (-3, 0, -4).
    // At the origin itself there is no direction, so the rotation is kept.
    const Vector3 view = Vector3::zero - model->transform()->position();
    if (view.sqrMagnitude() > 0.0f) model->transform()->SetRotation(Engine::Quaternion::LookRotation(view));
}

void Judge::LoadBiped() {
    hashBone_.clear();
    Engine::GameObject* root = playerRootDummy_.get();
    if (!root) return;
    // Added by hand because IterateChildren visits the descendants but not the root it is given.
    hashBone_.emplace("Root_Dummy", root);
    IterateChildren(root, [this](Engine::GameObject* child) { CHCallBack(child); });
}

// Goes depth first, each parent before its children, by mutual recursion with DoIterate. A null
// root is simply skipped.
void Judge::IterateChildren(Engine::GameObject* root, const ChildHandler& handler) {
    if (!root) return;
    Engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) DoIterate(t->GetChild(i)->gameObject(), handler);
}

void Judge::DoIterate(Engine::GameObject* node, const ChildHandler& handler) {
    handler(node);
    IterateChildren(node, handler);
}

// emplace doesn't overwrite, so when names repeat the first object visited keeps the name.
void Judge::CHCallBack(Engine::GameObject* child) { hashBone_.emplace(child->name(), child); }

Engine::GameObject* Judge::Bone(std::string_view name) const {
    const auto it = hashBone_.find(std::string(name));
    return it == hashBone_.end() ? nullptr : it->second.get();
}

void Judge::Update(float time) { Update(time, JudgeDefenseView::FlyingCatch()); }

// Queues one act; times are on the same clock as curTime_. Which arguments matter depends on the
// kind: SetPos, for example, uses only endPos.
void Judge::SetActList(JUDGEMENT_ACTION_TYPE kind, bool lerp, int random, float startTime, float endTime,
                       Vector3 startPos, Vector3 endPos, float angle) {
    const std::size_t before = ActList.size();
    switch (kind) {
        case JUDGEMENT_ACTION_TYPE::SetPos: ActList.push_back(std::make_unique<JudgeSetPosAct>(endPos)); break;
        case JUDGEMENT_ACTION_TYPE::Move: {
            auto act = std::make_unique<JudgeMoveAct>(startTime, endTime, startPos, endPos);
            // The callbacks capture this judge, so the act must not outlive him, nor may he be
            // moved in memory while it is queued.
            act->GetPos = [this] { return GetPos(); };
            act->SetPos = [this](Vector3 p) { SetPos(p); };
            ActList.push_back(std::move(act));
            break;
        }
        case JUDGEMENT_ACTION_TYPE::Rotate: {
            auto act = std::make_unique<JudgeRotateAct>(lerp, startTime, endTime, startPos, endPos);
            if (Engine::GameObject* model = playerObject_.get()) act->SetOriginalTransform(model->transform());
            // Set when the act is queued, not when it starts, so a newly queued rotation also
            // redirects a smooth turn already under way.
            rotateTarget_ = act->Get_TargetPos();
            ActList.push_back(std::move(act));
            break;
        }
        case JUDGEMENT_ACTION_TYPE::Animation:
            // The animator parameter comes from the member aniParamType, which must be set before
            // this call.
            ActList.push_back(std::make_unique<JudgeAnimationAct>(startTime, endTime, aniParamType, animator_.get(),
                                                                  angle, random));
            break;
        default: break;
    }
    // A kind that adds nothing must not leave an index behind. With three acts already queued, a
    // new one is recorded as index 3.
    if (ActList.size() > before) liveActs_.push_back(before);
}

void Judge::UpdateAct(const std::optional<Vector3>& flyingCatch) {
    // Acts only place, turn and set parameters: none adds to or empties the list while it plays,
    // nor moves the ball's catch.
    std::size_t kept = 0;
    // Compacts the list in place while keeping its order: from {0, 1, 2}, with act 1 done, {0, 2}
    // remains. kept never passes the read position, so no unread index is overwritten.
    for (const std::size_t i : liveActs_) {
        if (PlayAct(*ActList[i])) liveActs_[kept++] = i;
    }
    liveActs_.resize(kept);
    // The direction is measured from Rewind_StartPos, not from where the umpire stands now.
    if (flyingCatch) TurnToward(*flyingCatch - Rewind_StartPos, Engine::Time::deltaTime(), flyTurn_);
    // Turns a tenth of the remaining angle per call, so the pace depends on how often this runs.
    // needLerpRotate keeps what the last played rotation left, so the turn goes on after that act
    // is dropped.
    if (needLerpRotate) TurnToward(rotateTarget_ - GetPos(), 0.1f, targetTurn_);
}

// Returns whether the act must be played again on the next update; false takes it off the live
// list, though it stays in ActList.
bool Judge::PlayAct(JudgeAct& act) {
    switch (act.type) {
        case JUDGEMENT_ACTION_TYPE::SetPos:
            if (act.End) return false;
            SetPos(static_cast<JudgeSetPosAct&>(act).s_OriginalPos);
            act.End = true;
            return false;
        case JUDGEMENT_ACTION_TYPE::Move:
            if (!act.End) SetPos(static_cast<JudgeMoveAct&>(act).UpdateMove(curTime_));
            return !act.End;
        case JUDGEMENT_ACTION_TYPE::Rotate: {
            if (act.End) return false;
            auto& rotate = static_cast<JudgeRotateAct&>(act);
            rotate.UpdateRotate(curTime_);
            // Copied after the update, so it reflects the act's state for this step.
            needLerpRotate = rotate.isLerpRotate;
            return !act.End;
        }
        case JUDGEMENT_ACTION_TYPE::Animation:
            act.Update(curTime_);
            // A call armed as ended (the out and safe calls) still plays once when due.
            return act.Start || !act.End;
        default: return false;
    }
}

// Both lists must be emptied together, as liveActs_ holds indices into ActList.
void Judge::ClearActList() {
    ActList.clear();
    liveActs_.clear();
}

// Turns the model part of the way towards direction and remembers the inputs, so that a turn which
// no longer changes anything is skipped. A zero direction leaves the rotation alone.
void Judge::TurnToward(Vector3 direction, float factor, TurnMemo& memo) {
    Engine::GameObject* model = playerObject_.get();
    if (!model || direction.sqrMagnitude() == 0.0f) return;
    Engine::Transform* t = model->transform();
    const Engine::Quaternion parent = t->parent() ? t->parent()->rotation() : Engine::Quaternion::identity;
    const Engine::Quaternion local = t->localRotation();
    using Engine::SameBits;
    const bool sameDirection = memo.made && SameBits(memo.direction, direction);
    // Skipping needs the same direction, parent, local rotation and factor as a turn that changed
    // nothing. If anything else has rotated the model or its parent since, the bits differ and the
    // turn is made again.
    if (sameDirection && memo.settled && SameBits(memo.parent, parent) && SameBits(memo.local, local) &&
        SameBits(memo.factor, factor)) {
        t->SetHasChanged(true);  // as the turn itself would
        return;
    }
    if (!sameDirection) memo.look = Engine::Quaternion::LookRotation(direction);
    t->SetRotation(Engine::Quaternion::Slerp(t->rotation(), memo.look, factor));
    // Settled means the local rotation came out bit for bit as it was before the turn.
    memo = {true, direction, memo.look, SameBits(t->localRotation(), local), parent, local, factor};
}

void Judge::Reset(bool /*turnEnd*/) {
    // Until this is set again, SetOut uses the normal calls instead of the dynamic ones.
    isCompete = false;
    if (Engine::Animator* a = animator_.get()) {
        a->SetBool("bMoveComplete", false);
        a->SetBool("bThrow", false);
    }
    if (playerRole_ == Role::ePP_JUDGE_H) {
        if (Engine::Animator* a = animator_.get()) {
            // The home umpire's animation depends on the batter's hand. Without a batter, bLeft
            // keeps its previous value.
            if (const Actor* batter = Instance::GetActor(Role::ePP_BATTER)) a->SetBool("bLeft", batter->isLeftHand);
        }
        ForcePlayAnimation("JUDGEMENT.Process.CH_basic");
    } else {
        ForcePlayAnimation("JUDGEMENT.Process.JD_basic");
    }
    ClearActList();
}

void Judge::SetPos(Vector3 pos) {
    if (Engine::GameObject* model = playerObject_.get()) model->transform()->SetPosition(pos);
}

Vector3 Judge::GetPos() const {
    const Engine::GameObject* model = playerObject_.get();
    return model ? model->transform()->position() : Vector3::zero;
}

void Judge::ForcePlayAnimation(std::string_view stateName) {
    Engine::Animator* a = animator_.get();
    if (!a) {
        Engine::Debug::LogError("animator == null");
        return;
    }
    a->Play(stateName, 0);
}

void Judge::SetOut(bool out) {
    Engine::Animator* a = animator_.get();
    if (!a) return;
    if (out) a->SetTrigger(isCompete ? "tOut_Dynamic" : "tOut_Normal");
    else a->SetTrigger(isCompete ? "tSafe_Dynamic" : "tSafe_Normal");
}

void Judge::SetActive(bool active) {
    if (Engine::GameObject* model = playerObject_.get()) model->SetActive(active);
}

// Freezes only the animator; moves and turns go on if UpdateAct is still called.
void Judge::Pause() {
    if (Engine::Animator* a = animator_.get()) a->SetSpeed(0.0f);
}

void Judge::UnPause() {
    // Restores normal speed, not whatever speed was set before the pause.
    if (Engine::Animator* a = animator_.get()) a->SetSpeed(1.0f);
}

// Angle in the horizontal plane from the model's forward to the target; height is ignored. Without
// a model, the world's forward and origin stand in.
float Judge::Calc_Angle(Vector3 target) const {
    const Engine::GameObject* model = playerObject_.get();
    const Vector3 forward = model ? model->transform()->forward() : Vector3::forward;
    return CalculateUtility::GetAngleXZ(forward, target - GetPos());
}

float Judge::Calc_Turn_To_Ball_Angle() const {
    const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
    // Zero also stands for no hit-catch manager, so callers can't tell that from a ball straight
    // ahead.
    return hc ? Calc_Angle(hc->CatchPosition()) : 0.0f;
}

float Judge::Calc_Target_Base_Angle() const {
    const IJudgeThrowCatchView* tc = JudgeDefenseView::ThrowCatch();
    return tc ? Calc_Angle(Utility::GetBasePos(tc->Base())) : 0.0f;
}

bool Judge::bCalc_WildPitch_Dir() const {
    const IDLoseBallCatchManager* lb = JudgeDefenseView::LoseBallCatch();
    // False means either a catch position at x of zero or less, or no manager to ask.
    return lb && lb->CatchPosition().x > 0.0f;
}

}  // namespace Vesk::Mechanism
