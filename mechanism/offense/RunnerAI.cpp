/*
 * Runs one base runner through a timeline of states on the offence clock. Entering a state sets
 * his bases and yields a parameter; the move and motion timelines are filled from it, their
 * lengths give the state's exit time, and a follow-up state may be queued at that time. Update
 * plays both timelines and then steps to the next state once the current one has run out. The
 * controlling client collects new entries in packets_ and sends them, while received states come
 * in through SetStateByNetwork or SetStateForce_Recv. Initialize has to run first, because it
 * creates the timelines these steps depend on.
 */
#include "mechanism/offense/RunnerAI.h"

#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/batter/BatterMotion.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/IRunnerMotion.h"
#include "mechanism/offense/IRunnerMove.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/offense/RunnerMotion.h"
#include "mechanism/offense/RunnerMove.h"
#include "mechanism/offense/RunnerUtiliy.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

#include <algorithm>

namespace Vesk::Mechanism {

namespace {

using S = RunnerState;

// The state each state queues behind itself, and whether that entry is sent.
struct FollowUp {
    RunnerState next = S::none;
    bool sent = false;
};

// Steal leads to Run and Run to Reach, one link at a time, since each state queues its own
// follow-up when it is entered. States that fall to the default queue nothing and last until
// something else changes them.
FollowUp FollowUpOf(RunnerState state) {
    switch (state) {
        case S::Steal: return {S::Run, false};
        case S::Returnbase:
        case S::OverLeadReturn:
        case S::Hold:
        case S::Run:
        case S::HalfWayReturn: return {S::Reach, true};
        case S::Turn: return {S::Run, false};
        default: return {};
    }
}

}  // namespace

RunnerAI::RunnerAI() = default;
RunnerAI::RunnerAI(TimelineFactories timelines) : timelines_(std::move(timelines)) {}
RunnerAI::~RunnerAI() = default;

// Creates only what is missing, so a second call switches the actor and keeps the timelines. A
// factory, where given, takes the place of the default timeline. The move timeline exists by the
// time the motion timeline is made.
void RunnerAI::Initialize(Actor& actor) {
    actor_ = &actor;
    if (!stateList_) stateList_ = std::make_unique<RunnerList<RStateInfo>>();
    if (!move_) move_ = timelines_.makeMove ? timelines_.makeMove(*this) : std::make_unique<RunnerMove>(this);
    if (!batterMotion_) batterMotion_ = std::make_unique<BatterMotion>(*this);
    if (!motion_) motion_ = timelines_.makeMotion ? timelines_.makeMotion(*this) : std::make_unique<RunnerMotion>(this);
}

// An empty timeline counts as Wait, while prevState answers none when there is no earlier entry.
RunnerState RunnerAI::currState() const {
    const RStateInfo* cur = curStateEntry();
    return cur ? cur->state : S::Wait;
}

std::shared_ptr<RStateInfo> RunnerAI::curState() const { return stateList_ ? stateList_->CurrentItem() : nullptr; }

RunnerState RunnerAI::prevState() const {
    const RStateInfo* prev = stateList_ ? stateList_->PrevEntry() : nullptr;
    return prev ? prev->state : S::none;
}

int RunnerAI::currentStateIndex() const { return stateList_ ? stateList_->currIdx : -1; }

float RunnerAI::curTime() const {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense ? offense->curTime() : 0.0f;
}

// Without an offence manager nobody is in control, so states from Returnbase on are refused and
// nothing is collected for sending.
bool RunnerAI::IsControl() const {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense && offense->IsMyClientControl();
}

void RunnerAI::Reset() {
    const MBaseType start = StartBase();
    currentBase_ = targetBase_ = reserveBase_ = start;
    leadEndPosition_ = 0.0f;
    isOut_ = isMustReturn_ = aiOverrunCheck_ = overrunCheckForce_ = isJudgeResultWait_ = isScore_ = false;
    isEnableRun_ = true;
    if (stateList_) stateList_->Reset();
    if (motion_) motion_->Reset();
    if (move_) move_->Reset();
    // Entries still waiting from before the reset must not go out with the next send.
    packets_.clear();
}

void RunnerAI::Update(float time) {
    // A timeline without entries has nothing to play: the batter waiting in the box has none on
    // any of them, and costs only these tests a step.
    if (move_ && !move_->runnerList().Empty()) move_->Update(time);
    if (motion_ && !motion_->runnerList().Empty()) motion_->Update(time);
    // Comes after both timelines have played, so the state steps see this step's move end and
    // remaining times. They read the offence clock themselves and do not use the time passed in.
    OnUpdateState();
}

void RunnerAI::SetRunnerState(RunnerState newState, float remainTime, bool isForceState) {
    if (!stateList_) return;
    if (newState >= S::Returnbase && !IsControl()) return;
    if (!isForceState && newState == currState()) return;
    RemoveReserveState(-1);
    const float t = curTime() - remainTime;
    AddRunnerState(std::make_shared<RStateInfo>(newState, t, t));
    // The index has to point at the new entry before the enter steps run, because the one-argument
    // overload works on the current entry.
    stateList_->currIdx = stateList_->LastIdx();
    SetRunnerState(isForceState);
}

void RunnerAI::AddRunnerState(RunnerState newState, float enterTime) {
    AddRunnerState(std::make_shared<RStateInfo>(newState, enterTime));
}

void RunnerAI::AddRunnerState(std::shared_ptr<RStateInfo> stateInfo) {
    if (!stateInfo || !stateList_) return;
    // An entry equal to the next one in state and start time is already queued, so adding it again
    // would play it twice.
    if (const auto next = stateList_->NextItem();
        next && next->state == stateInfo->state && next->enterTime == stateInfo->enterTime) {
        return;
    }
    if (const auto cur = stateList_->CurrentItem()) {
        // With the clock at 11.0 and the current entry ending at 12.0, a new entry at 12.0 fits
        // behind it. One at 11.5 does not: the current entry then ends at 11.5 and the reserve
        // behind it is removed.
        const bool fitsBehind = cur->exitTime <= stateInfo->enterTime && !(cur->exitTime < curTime());
        if (!fitsBehind) {
            // The new entry starts before the current one ends (or that one is over): cut it there.
            cur->exitTime = stateInfo->enterTime;
            stateList_->RemoveReserveItem(-1);
        }
    }
    stateList_->Add(std::move(stateInfo));
}

void RunnerAI::RemoveReserveState(int index) {
    if (stateList_) stateList_->RemoveReserveItem(index);
}

// Plays the entry that currIdx points to, so the caller moves the index first. It leaves the
// previous state, enters this one, fills the timelines, works out the exit time, queues the
// follow-up and then sends.
void RunnerAI::SetRunnerState(bool isForceState) {
    if (!actor_ || !stateList_ || !IsBaseRole()) return;
    const auto cur = stateList_->CurrentItem();
    if (!cur) return;
    if (stateList_->currIdx > 0) {
        if (const auto prev = stateList_->PrevItem()) OnExit(prev->state);
    }
    const RunnerState state = cur->state;
    const int param = OnEnter(state, isForceState);

    const InfoContainer* info = Instance::INFO_CONTAINER();
    // A run that follows a steal without a hit skips the control test below, so each client builds
    // its moves and motions itself and sends none of them.
    const bool stealRun = state == S::Run && prevState() == S::Steal && !(info && info->isHit);
    bool send = false;
    if (state >= S::Returnbase && !stealRun) {
        const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
        const bool replaying = actor_->isRunner() && offense && curTime() < offense->rewindTime();
        // Stops after the enter step when the peer controls the runner or a rewound play has not
        // yet caught up with rewindTime. Reach stops here too, since OnEnterReach does its own
        // sending and may already have made another entry current.
        if (!IsControl() || replaying || state == S::Reach) return;
        send = true;
    }

    const float t0 = curTime();
    const float m = move_ ? move_->SetMove(state, param, isForceState) : 0.0f;
    const float e = motion_ ? motion_->SetEventMotion(state, param, !send) : 0.0f;
    float actEnd = 0.0f;
    // The move's length plus the clock is the arrival time the reach motion is fitted to. The call
    // fills actEnd, the time at which that motion is over.
    const float r = motion_ ? motion_->SetReachMotion(GetMotionCondition(param), m + t0, actEnd, false) : 0.0f;
    if (r > 0.0f) {
        // The state lasts until the reach motion is over. With actEnd 13.5 and r 0.8, the runner
        // stops at 12.7 and the state ends at 13.5.
        cur->exitTime = actEnd;
        // He stands still at the base while the reach motion plays out.
        if (move_) {
            const Engine::Vector3 at = move_->GetEndPos();
            move_->AddMoveItem(RMoveInfo::StopMove(at, actEnd - r, targetBase_), -1);
        }
    } else {
        // Without a reach motion the lengths are simply added: entered at 10.0 with a move of 3 s
        // and no event motion, the state ends at 13.0.
        cur->exitTime = t0 + m + e;
    }
    // Needs the final exit time, because the follow-up starts exactly there.
    ReserveState(send);

    // Anything queued while the state was being built is dropped, or it would leave with a later
    // send.
    if (!send) {
        packets_.clear();
        return;
    }
    // The state itself goes out before the queued entries, and only now, when its exit time is
    // known.
    if (const CallBackManager* callback = Instance::CALLBACK_MANAGER()) {
        callback->OnSend_N_MATCH_ATTACKER_SET_STATE(StateRecord(*cur));
    }
    SendPacket();
}

void RunnerAI::ReserveState(bool sendPacket) {
    const auto cur = curState();
    if (!cur) return;
    const FollowUp follow = FollowUpOf(cur->state);
    if (follow.next == S::none) return;
    auto entry = std::make_shared<RStateInfo>(follow.next, cur->exitTime, cur->exitTime);
    AddRunnerState(entry);
    // Put at the front, so the peer gets the follow-up state before the moves and motions.
    if (follow.sent && sendPacket) AddPacketItem(entry, true);
}

void RunnerAI::OnUpdateState() {
    const RStateInfo* cur = curStateEntry();
    if (!cur) return;
    // Moves on by at most one entry per step, and only once the clock is past the exit time.
    // Without a next entry the current state goes on beyond its exit time.
    if (cur->exitTime < curTime() && stateList_->NextEntry()) {
        ++stateList_->currIdx;
        SetRunnerState(false);
        return;
    }
    switch (cur->state) {
        case S::Wait: OnUpdateWait(); break;
        case S::Lead: OnUpdateLead(); break;
        case S::Run: OnUpdateRun(); break;
        default: break;
    }
}

void RunnerAI::SetStateByNetwork(std::shared_ptr<RStateInfo> stateInfo) {
    if (!stateInfo || !stateList_) return;
    RemoveReserveState(-1);
    const auto cur = stateList_->CurrentItem();
    // The same state again only brings a new exit time; the enter steps are not repeated.
    if (cur && cur->state == stateInfo->state) {
        cur->exitTime = stateInfo->exitTime;
        return;
    }
    AddRunnerState(stateInfo);
    if (stateList_->LastItem() != stateInfo) return;  // a duplicate
    // An arrival, or a state that starts later, waits for the current entry to end. Without a
    // current entry there is nothing to wait for.
    const bool waits = cur && (cur->exitTime < stateInfo->enterTime || stateInfo->state == S::Reach);
    // With a current entry ending at 12.0, a received state at 12.5 waits. One at 11.0 has just
    // cut the current entry to 11.0 in AddRunnerState, so it no longer starts later than that end
    // and plays at once.
    if (waits) return;
    stateList_->currIdx = stateList_->LastIdx();
    SetRunnerState(false);
}

// Goes round SetRunnerState, so neither the control test nor the exit step of the old state
// applies. The exit time comes from the move and event motion alone; no reach motion is chosen.
void RunnerAI::SetStateForce_Recv(RunnerState state) {
    if (!stateList_ || !actor_) return;
    RemoveReserveState(-1);
    const float now = curTime();
    auto entry = std::make_shared<RStateInfo>(state, now, now);
    AddRunnerState(entry);
    stateList_->currIdx = stateList_->LastIdx();
    const int param = OnEnter(state, true);
    const float m = move_ ? move_->SetMove(state, param, false) : 0.0f;
    const float e = motion_ ? motion_->SetEventMotion(state, param, false) : 0.0f;
    entry->exitTime = now + m + e;
    ReserveState(false);
    // Every client builds this state itself: nothing of it goes to the peer.
    packets_.clear();
}

void RunnerAI::ApplyThrowMotion() {
    if (!motion_ || !move_) return;
    const float actTime = motion_->SetMotionAtThrow();
    if (currState() == S::Run) move_->RemoveLastMoveStop(actTime);
    // Follows the removal of the stop, so that the arrival is set from the move timeline as it now
    // stands.
    ChangeReachTime(move_->GetEndTime());
}

void RunnerAI::ChangeReachTime(float fTime) {
    if (!stateList_) return;
    // Searches from the back, so only the latest arrival is moved. The entry before it keeps its
    // exit time.
    for (int i = stateList_->LastIdx(); i >= 0; --i) {
        if ((*stateList_)[i]->state == S::Reach) {
            // An arrival keeps no length of its own.
            (*stateList_)[i]->enterTime = (*stateList_)[i]->exitTime = fTime;
            return;
        }
    }
}

void RunnerAI::SetStopMove(MBaseType target) {
    if (!move_) return;
    move_->AddStopMove(target);
    // No state change follows that would carry the stop to the peer, so it is sent here.
    SendPacket();
}

// The moves are rewound first because they tell which base the runner was heading for, and the
// enter steps run by RewindRunnerState read that base. The closing Update then plays the timelines
// at the rewound time.
void RunnerAI::RewindRunner(float atTime) {
    if (move_) {
        const MBaseType b = move_->RewindMove(atTime);
        targetBase_ = reserveBase_ = b == MBaseType::None ? StartBase() : b;
    }
    if (motion_) motion_->RewindMotion(atTime);
    RewindRunnerState(atTime);
    Update(atTime);
}

void RunnerAI::RewindRunnerState(float fTime) {
    if (!stateList_ || stateList_->Empty()) return;
    currentBase_ = StartBase();
    for (int i = 0; i < stateList_->Count(); ++i) {
        const auto& entry = (*stateList_)[i];
        // The start counts and the end does not. With a Run from 10 to 13 and a Reach at 13, time
        // 11 finds the Run. Time 13 finds neither, as the Reach has no length, and falls through
        // to the last entry.
        if (entry->enterTime <= fTime && entry->exitTime > fTime) {
            // The enter step is repeated only if the rewind lands on another entry.
            if (i != stateList_->currIdx) {
                stateList_->currIdx = i;
                OnEnter(entry->state, true);
            }
            return;
        }
    }
    stateList_->currIdx = stateList_->LastIdx();
    OnEnter(stateList_->LastItem()->state, true);
}

void RunnerAI::AddPacketItem(std::shared_ptr<InfoBase> info, bool first) {
    if (!info || !IsControl()) return;
    if (first) {
        packets_.insert(packets_.begin(), std::move(info));
    } else {
        packets_.push_back(std::move(info));
    }
}

ORunnerStateInfo RunnerAI::StateRecord(const RStateInfo& info) const {
    ORunnerStateInfo out;
    out.runnerRole = playerRole();
    int state = static_cast<int>(info.state);
    // The wire tells the peer that a Hold comes from an over-lead.
    if (info.state == S::Hold && OverLeading()) state += 10;
    out.runnerState = static_cast<std::uint8_t>(state);
    out.runDirection = static_cast<std::uint8_t>(runState());
    out.enterTime = info.enterTime;
    out.exitTime = info.exitTime;
    return out;
}

void RunnerAI::SendPacket() {
    const CallBackManager* callback = Instance::CALLBACK_MANAGER();
    // Handed over one by one: a sender may cause new entries, which wait for the next send.
    std::vector<std::shared_ptr<InfoBase>> list;
    list.swap(packets_);
    // The queue has been emptied by now, so without control or a callback manager its entries are
    // dropped rather than kept.
    if (!callback || !IsControl()) return;
    const E_PLAYER_POSITION role = playerRole();
    for (const auto& info : list) {
        // The tag decides the cast, so an entry's InfoType has to match its class, as the
        // constructors of the three info classes ensure.
        switch (info->InfoType) {
            case RunnerInfoType::State:
                callback->OnSend_N_MATCH_ATTACKER_SET_STATE(StateRecord(static_cast<const RStateInfo&>(*info)));
                break;
            case RunnerInfoType::Move:
                callback->OnSend_N_MATCH_ATTACKER_MOVE(MoveRecord(role, static_cast<const RMoveInfo&>(*info)));
                break;
            case RunnerInfoType::Motion:
                callback->OnSend_N_MATCH_ATTACKER_MOTION(MotionRecord(role, static_cast<const RMotionInfo&>(*info)));
                break;
            default: break;
        }
    }
}

// ---- the states' steps -------------------------------------------------------------------------

int RunnerAI::OnEnter(RunnerState state, bool isForce) {
    InfoContainer* info = Instance::INFO_CONTAINER();
    const MBaseType start = StartBase();
    // The number returned goes to SetMove, SetEventMotion and GetMotionCondition as the state's
    // parameter. The bases are set here first, since the code that runs afterwards works from
    // them.
    switch (state) {
        case S::Wait:
            if (actor_ && actor_->isRunner() && leadEndPosition_ <= 0.0f) EnsureLead();
            return 1;
        case S::Lead: return OnEnterLead(isForce);
        case S::OverLead: return OnEnterOverLead(isForce);
        case S::Steal:
            // A steal aims one base past the start base: from first, 1 + 1 gives second.
            targetBase_ = reserveBase_ = BaseAt(BaseNumber(start) + 1);
            return 0;
        case S::Returnbase:
        case S::OverLeadReturn:
            if (info) info->SetStealDelayTime(playerRole(), 0.0f);
            targetBase_ = reserveBase_ = start;
            return state == S::Returnbase ? CheckSecondLead() : 0;
        case S::Hold: return OnEnterHold();
        case S::Run:
            // Arms the check for a further base again, so OnUpdateRun decides once for each Run
            // entered.
            aiOverrunCheck_ = true;
            if (info) info->SetStealDelayTime(playerRole(), 0.0f);
            CheckDelayedSteal();
            // True when the target lies ahead of the last base reached, false on the way back.
            AniParamFunc::SetBool(actor_, "Advance", currentBase_ < targetBase_);
            return 0;
        case S::HalfWay:
            // Counts from the base last reached, not from the start base.
            SetTargetBase(BaseAt(BaseNumber(currentBase_) + 1), false);
            return 0;
        case S::HalfWayReturn:
            targetBase_ = reserveBase_ = start;
            return 0;
        case S::Reach:
            OnEnterReach();
            return 0;
        case S::Turn:
            if (prevState() == S::Returnbase) LookAt(Utility::GetBasePos(BaseAt(BaseNumber(start) + 1)));
            if (move_) move_->SetOverRun(false);
            return 0;
        case S::MoveStop:
            targetBase_ = currentBase_ = start;
            LookAt(Utility::GetBasePos(BaseAt(BaseNumber(start) + 1)));
            return 0;
        case S::TagUp:
            targetBase_ = reserveBase_ = currentBase_;
            return 1;
        case S::MoveDugOut:
            if (IPlayFunctions* f = Instance::PLAY_FUNCTIONS()) f->SwitchBatterToRunnerParts();
            if (actor_) LookAt(Utility::GetRunnerDugOutPos(actor_->isHomeTeam, targetBase_));
            return actor_ && actor_->isHomeTeam ? 1 : 0;
        default: return 0;
    }
}

int RunnerAI::OnEnterLead(bool isForce) {
    // The placing below builds on leadEndPosition_, so the lead has to be worked out first.
    EnsureLead();
    const int kind = CheckSecondLead();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // He is put straight at his lead spot if his base is the one in HoldBase or the state is
    // forced. Kinds 2 and 3 add their own extra distance; any other kind adds none.
    if ((info && BaseNumber(info->HoldBase) == startBase()) || isForce) {
        float extra = 0.0f;
        if (kind == 3) extra = RunnerMotionConstTBL::GetData(RunnerMotionConstType::SecondLeadFakeDist);
        if (kind == 2) extra = RunnerMotionConstTBL::GetData(RunnerMotionConstType::SecondLeadNormalDist);
        Place(LeadPos(leadEndPosition_ + extra));
    }
    return kind;
}

int RunnerAI::OnEnterOverLead(bool isForce) {
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (info) info->SetRunnerOverLead(playerRole(), true);
    EnsureLead();
    if (motion_) motion_->SetEventMotion(S::OverLead, 0, true);
    if ((info && BaseNumber(info->HoldBase) == startBase()) || isForce) {
        Place(LeadPos(leadEndPosition_ + DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::RunnerOverLeadDist)));
    }
    return 0;
}

int RunnerAI::OnEnterHold() {
    const MBaseType start = StartBase();
    targetBase_ = reserveBase_ = start;
    const Engine::Vector3 basePos = Utility::GetBasePos(start);
    LookAt(basePos);
    const float speed = GetRunSpeed();
    // Without a known speed the return cannot be timed: take the slowest kind.
    const float t = speed > 0.0f ? Engine::Vector3::Distance(GetFootStepPos(), basePos) / speed : 1.0e9f;
    // The kind of return depends on the time back to the base: 4 m at 8 m/s is 0.5 s.
    return RunnerUtiliy::CalcHoldReturnType(OverLeading(), t);
}

// Settles an arrival: reports it, takes the base, then either starts the run to another base or
// lets the runner stay. A client without control only updates its bases.
void RunnerAI::OnEnterReach() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    OffenseManager* offense = OffenseManager::Current();
    if (motion_ && !(info && info->hitResult == HitResult::Homerun)) motion_->CheckPlayedReachMotion();
    if (!isOut_ && !isScore_) {
        if (EventManager* events = Instance::EVENT_MANAGER()) {
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerArrive, BaseNumber(targetBase_));
        }
    }
    if (targetBase_ == MBaseType::BaseH && motion_ && motion_->RunnerSlidingReach()) AIFunc::SetBatterSafeSign_WildPitch();
    if (!IsControl()) {
        OnEnterReach_ByPacket();
        return;
    }
    const bool afterRun = prevState() == S::Run;
    // When this test holds, the arrival ends here and currentBase_ keeps its old value.
    if (funcs && funcs->CheckVaildBaseReach(isForce(), isOut_)) {
        if (afterRun && motion_ && !LastMotionIsReach()) {
            // A run needs a reach motion to finish on, so one is played if the last motion is of
            // another kind. It is sent by hand because SetRunnerState returns early for Reach.
            motion_->PlayForceReachMotion(targetBase_);
            SendPacket();
        }
        return;
    }
    isEnableRun_ = true;
    currentBase_ = targetBase_;
    // Back at his start base, the runner has met the duty to return.
    if (isMustReturn_ && currentBase_ == StartBase()) isJudgeResultWait_ = isMustReturn_ = false;
    if (funcs) funcs->IsValidBaseReach(*this);
    if (move_) move_->SetOverRun(false);

    // The onward and the return runs start now: a start in the past would cut this arrival short.
    if (reserveBase_ > targetBase_) {
        if (!(funcs && funcs->IsOverrunCancel(*this, reserveBase_))) {
            if (motion_) motion_->ClearReserveMotion(false);
            if (move_) move_->SetOverRun(true);
            // Goes one base at a time. With second just reached and home reserved, the target is
            // third, and the arrival there comes through here again.
            targetBase_ = BaseAt(BaseNumber(currentBase_) + 1);
            // Makes a Run the current entry while the Reach is still being entered. The outer
            // SetRunnerState then returns at its test for Reach and leaves the new entry alone.
            SetRunnerState(S::Run, 0.0f, false);
            return;
        }
        // The run on was cancelled, so the reserved base is given up and he stays.
        targetBase_ = reserveBase_ = currentBase_;
    } else if (isMustReturn_ && BaseNumber(currentBase_) == startBase() + 2) {
        if (motion_) motion_->ClearReserveMotion(false);
        // The way back passes the base between: started from first and now on third, he targets
        // second with first in reserve.
        reserveBase_ = StartBase();
        targetBase_ = BaseAt(startBase() + 1);
        SetRunnerState(S::Run, 0.0f, false);
        return;
    }
    if (afterRun && motion_ && !LastMotionIsReach()) {
        motion_->PlayForceReachMotion(currentBase_);
        SendPacket();
    }
    targetBase_ = reserveBase_ = currentBase_;
    // Home is left out, as a runner there no longer occupies a base. The bases are settled before
    // the other runner is dealt with.
    if (offense && currentBase_ >= MBaseType::Base1 && currentBase_ <= MBaseType::Base3) {
        offense->ForceBackRun_PrevRunner(playerRole(), currentBase_);
    }
}

void RunnerAI::OnEnterReach_ByPacket() {
    isEnableRun_ = true;
    currentBase_ = targetBase_;
    if (currentBase_ == StartBase()) isMustReturn_ = isJudgeResultWait_ = false;
    if (IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS()) funcs->IsValidBaseReach(*this);
    // Only passes the reserved base on as the new target. No run is started and no motion is
    // forced here.
    if (reserveBase_ > targetBase_) SetTargetBase(reserveBase_, false);
}

void RunnerAI::OnExit(RunnerState state) {
    switch (state) {
        case S::Wait:
            AniParamFunc::SetBool(actor_, "LeadEnd", true);
            Place(LeadPos(leadEndPosition_));
            break;
        case S::Lead:
            // A runner who is over-leading keeps his spot, as the over-lead carries on from it.
            if (OverLeading()) break;
            [[fallthrough]];
        case S::OverLead:
            // Leaving before the lead move is over puts him at its end point, so the next state
            // starts from there.
            if (move_ && !move_->MoveEnd()) Place(move_->GetEndPos());
            break;
        default: break;
    }
}

void RunnerAI::OnUpdateWait() {
    const RStateInfo* cur = curStateEntry();
    // Leaves out a batter who has not reached first, and holds the runner in Wait until its exit
    // time has passed.
    if (currentBase_ < MBaseType::Base1 || !cur || !(curTime() > cur->exitTime)) return;
    if (OffenseManager* offense = OffenseManager::Current()) offense->SetRunnerStateAtPitcherThrow(*this, false);
}

void RunnerAI::OnUpdateLead() {
    if (OverLeading()) SetRunnerState(S::OverLead, 0.0f, false);
}

void RunnerAI::OnUpdateRun() {
    if (!move_ || move_->MoveEnd() || !IsControl()) return;
    // Nothing is left to decide once the base after the target is reserved, such as target second
    // with third in reserve.
    if (runState() > RunDirection::RunTo3B || BaseNumber(reserveBase_) == BaseNumber(targetBase_) + 1) return;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info && info->outCount >= 3) {
        // With three outs he runs on without the checks below, unless he is out or has scored.
        if (!isOut_ && !isScore_) ReserveNextOf(targetBase_);
        return;
    }
    IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
    if (!funcs || !funcs->IsEnableAIRunCheck() || !aiOverrunCheck_) return;
    // The decision waits until the arrival is close on both timelines: 0.9 s of move and 0.4 s of
    // motion pass, 0.9 s and 0.6 s do not. overrunCheckForce_ skips the wait.
    const bool nearEnd = moveRemainTime() < 1.0f && motionRemainTime() < 0.5f;
    if (!nearEnd && !overrunCheckForce_) return;
    if (!funcs->CheckNextBase(*this)) {
        // The runner ahead must hurry first; this runner checks again next step.
        if (OffenseManager* offense = OffenseManager::Current()) offense->SetOverrunCheckHurry(targetBase_);
        return;
    }
    if (funcs->IsEnableRunDefault(*this)) ReserveNextOf(targetBase_);
    // Cleared only after a decision; the return above leaves it set, which is what makes the next
    // step try again.
    aiOverrunCheck_ = false;
}

// Changes the reserve only. The target stays until OnEnterReach sees a reserve beyond it and
// starts the next run. Waiting motions are cleared because he will not stop at this base.
void RunnerAI::ReserveNextOf(MBaseType base) {
    reserveBase_ = BaseAt(BaseNumber(base) + 1);
    if (motion_) motion_->ClearReserveMotion(false);
}

bool RunnerAI::LastMotionIsReach() const {
    const RMotionInfo* last = motion_ ? motion_->runnerList().LastEntry() : nullptr;
    // An empty motion timeline counts as no reach motion, so the arrival then plays a forced one.
    return last && last->motionType == RMotionType::ReachMotion;
}

}  // namespace Vesk::Mechanism
