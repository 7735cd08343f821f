/*
 * Queues a runner's motions on a timeline and plays them on his animator when their time comes.
 * The setters append or replace entries, Update plays the current one once it is due, and
 * PlayMotion passes its parameters to the animator and steps the index on. That index, currIdx, is
 * shared by nearly all methods: what lies before it is done, what lies from it on can still be
 * dropped or replaced. The controlling client also hands new entries to the runner's packets, and
 * SetMotionByNetwork applies those of a peer. RecordMotion and RewindMotion let the timeline
 * return to an earlier moment.
 */
#include "mechanism/offense/RunnerMotion.h"

#include "engine/animation/Animator.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerUtiliy.h"
#include "tables/motion/REventMotionData.h"
#include "tables/motion/RunnerReachMotionTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

#include <cmath>
#include <string>

namespace Vesk::Mechanism {

using M = RReachMotion;

namespace {

// The cast-type event motion: its cast type is picked by the animator and kept for a rewind.
constexpr int CastTypeMotionParam = 9;

Actor* ActorOf(const RunnerAI* runner) { return runner ? runner->GetActor() : nullptr; }

}  // namespace

Engine::Animator* RunnerMotion::runnerAnimator() const {
    const Actor* actor = ActorOf(runner());
    return actor ? actor->animator() : nullptr;
}

float RunnerMotion::Now() const {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense ? offense->curTime() : 0.0f;
}

bool RunnerMotion::IsControl() const {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense && offense->IsMyClientControl();
}

bool RunnerMotion::IsBatter() const {
    return runner() && runner()->playerRole() == E_PLAYER_POSITION::ePP_BATTER;
}

float RunnerMotion::RunSpeed() const { return runner() ? runner()->GetRunSpeed() : 0.0f; }

// A DISTANCE row needs a running speed to work out its start. With a speed of zero or less the
// reach time itself is used.
float RunnerMotion::PlayTimeOf(const RReachMotionData& row, float reachTime, float speed) const {
    if (row.actCheckType == REACH_ACT_CHECK_TYPE::DISTANCE && !(speed > 0.0f)) return reachTime;
    return row.CalcPlayTime(reachTime, speed);
}

// Goes straight to the callback, bypassing the runner's packet list that AddMotion fills.
void RunnerMotion::SendNow(const RMotionInfo& motion) const {
    const CallBackManager* callback = Instance::CALLBACK_MANAGER();
    if (callback && runner()) callback->OnSend_N_MATCH_ATTACKER_MOTION(MotionRecord(runner()->playerRole(), motion));
}

bool RunnerMotion::LastIsReach(bool played) const {
    const RMotionInfo* last = runnerList().LastEntry();
    return last && last->motionType == RMotionType::ReachMotion && last->isPlay == played;
}

// The batter gets no "Idle" trigger; his parameters are cleared all the same.
void RunnerMotion::Reset() {
    IRunnerMotion::Reset();
    ClearMotionParam();
    if (runner() && !IsBatter()) AniParamFunc::SetTrigger(ActorOf(runner()), "Idle");
}

void RunnerMotion::ClearMotionParam() const {
    Actor* actor = ActorOf(runner());
    AniParamFunc::SetBool(actor, "LeadEnd", false);
    for (const char* name : {"EventMotionParam", "EventMotionDetail", "ReachMotionParam", "ReachMotionDetail"}) {
        AniParamFunc::SetInt(actor, name, 0);
    }
    AniParamFunc::ResetTrigger(actor, "EventMotion");
    AniParamFunc::ResetTrigger(actor, "ReachMotion");
}

// Goes negative once the entry is overdue, so -1 does not by itself mean that there is no current
// entry.
float RunnerMotion::GetRemainTime(float fTime) const {
    const RMotionInfo* cur = runnerList().CurrentEntry();
    return cur ? cur->playTime - fTime : -1.0f;
}

// Handles at most one entry per call. An entry already marked as played, such as a recorded pose,
// is just stepped over; its successor waits for the next call.
void RunnerMotion::Update(float curTime) {
    auto& list = runnerList();
    const RMotionInfo* cur = list.CurrentEntry();
    if (!cur || cur->playTime > curTime) return;
    if (cur->isPlay) {
        ++list.currIdx;
        return;
    }
    PlayMotion();
}

// Plays the current entry without looking at its time, so callers must first bring currIdx to the
// entry they want.
void RunnerMotion::PlayMotion() {
    auto& list = runnerList();
    const auto cur = list.CurrentItem();
    if (!cur) return;
    cur->SetPlay(true);
    Actor* actor = ActorOf(runner());
    AniParamFunc::ClearTriggers(actor);
    if (cur->motionType == RMotionType::Record) {
        // The pose is restored in place; the next step moves past it.
        if (Engine::Animator* animator = runnerAnimator()) {
            // The detail of a record is the clip position in hundredths: 37 resumes at 0.37.
            animator->Play(cur->motionParam, 0, static_cast<float>(cur->detailParam) / 100.0f);
        }
        return;
    }
    // The type's name is the stem of the animator's parameters: EventMotion fills
    // "EventMotionParam" and "EventMotionDetail", then fires "EventMotion". The numbers go in
    // first so that they are in place when the trigger is taken.
    const std::string stem = EnumName(cur->motionType);
    AniParamFunc::SetInt(actor, stem + "Param", cur->motionParam);
    AniParamFunc::SetInt(actor, stem + "Detail", cur->detailParam);
    AniParamFunc::SetTrigger(actor, stem);
    if (cur->motionType == RMotionType::ReachMotion) {
        RunnerUtiliy::CallBackSlidingSound(static_cast<M>(cur->detailParam));
    }
    ++list.currIdx;
}

// Restamps the entry with the time it really starts, since rewinding and removal compare play
// times.
void RunnerMotion::PlayReserveMotion(float curTime) {
    const auto cur = runnerList().CurrentItem();
    if (!cur) return;
    cur->playTime = curTime;
    PlayMotion();
}

// An index of -1 appends. With isClear the entries from index on are dropped and the new one
// becomes current: index 2 in a list of five leaves entries 0 and 1, with the new entry at 2.
// Without isClear it is inserted and currIdx stays as it is.
void RunnerMotion::AddMotion(std::shared_ptr<RMotionInfo> motionInfo, int index, bool isClear) {
    auto& list = runnerList();
    if (!motionInfo) return;
    // The test is for the same object, not equal values: an entry still waiting at the end of the
    // list is not queued twice.
    if (const auto last = list.LastItem(); last == motionInfo && !last->isPlay) return;
    if (index == -1) {
        list.Add(motionInfo);
    } else if (isClear) {
        list.RemoveFrom(index);
        list.Add(motionInfo);
        list.currIdx = list.LastIdx();
    } else {
        list.Insert(index, motionInfo);
    }
    // Recorded poses stay local, as each client records its own.
    if (IsControl() && motionInfo->motionType != RMotionType::Record && runner()) {
        runner()->AddPacketItem(motionInfo, motionInfo->motionType == RMotionType::EventMotion);
    }
}

// Plays the event motion of a state at once and returns its duration. Without a matching row a
// steal returns the runner's steal delay and other states return 0. For the batter, the four
// states tested first leave his queue untouched.
float RunnerMotion::SetEventMotion(RunnerState state, int param, bool noPacket) {
    if (IsBatter() && (state == RunnerState::none || state == RunnerState::Wait || state == RunnerState::Lead ||
                       state == RunnerState::OverLead)) {
        return 0.0f;
    }
    ClearReserveMotion(noPacket);
    if (const REventMotionData* row = RunnerUtiliy::SelectEventMotion(state, param)) {
        // ClearReserveMotion has cut the list at currIdx, so the appended entry lands exactly
        // there and PlayMotion picks it up.
        AddMotion(std::make_shared<RMotionInfo>(*row), -1, false);
        PlayMotion();
        return row->motionTime;
    }
    if (state == RunnerState::Steal) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        return info && runner() ? info->GetStealDelayTime(runner()->playerRole()) : 0.0f;
    }
    return 0.0f;
}

// Drops the current entry as well as those after it. Unless noPacket is set, a removal stamped
// with the present time is sent too.
void RunnerMotion::ClearReserveMotion(bool noPacket) {
    auto& list = runnerList();
    list.RemoveFrom(list.currIdx);
    if (!noPacket) SendNow(*RMotionInfo::RemoveReserveMotion(Now()));
}

// Queues the reach motion that fits the condition. The returned length is in seconds for a TIME
// row and is the row's own value otherwise; actEndTime receives the moment the motion is over.
// Both are 0 when no row fits.
float RunnerMotion::SetReachMotion(const RReachMotionCondition& condition, float reachTime, float& actEndTime,
                                   bool isForce) {
    actEndTime = 0.0f;
    const RReachMotionData* row = RunnerUtiliy::SelectReachMotion(&condition);
    if (!row) return 0.0f;
    const float speed = condition.runnerSpeed;
    float act = isForce ? Now() : PlayTimeOf(*row, reachTime, speed);
    float length = 0.0f;
    if (row->actCheckType == REACH_ACT_CHECK_TYPE::TIME) {
        // Here motionValue is a distance: 3 at speed 6 takes 0.5, so the motion starts 0.5
        // earlier. Without speed the start is not moved.
        length = speed > 0.0f ? row->motionValue / speed : 0.0f;
        act -= length;
        actEndTime = reachTime;
    } else {
        length = row->motionValue;
        actEndTime = act + length;
    }
    AddMotion(std::make_shared<RMotionInfo>(*row, act), -1, false);
    return length;
}

void RunnerMotion::SetReachMotion(RReachMotion reachType, float reachTime) {
    const RReachMotionData* row = RunnerReachMotionTBL::GetData(reachType);
    if (!row) return;
    AddMotion(std::make_shared<RMotionInfo>(*row, PlayTimeOf(*row, reachTime, RunSpeed())), -1, false);
}

// Swaps the first reach motion still queued for another and returns the play time of the one
// replaced. It returns -1 when there is no row, when the same motion is already queued, which then
// keeps its old time, or when none was queued and the new one is appended.
float RunnerMotion::ChangeReachMotion(RReachMotion motion, float reachTime) {
    const RReachMotionData* row = RunnerReachMotionTBL::GetData(motion);
    if (!row) return -1.0f;
    auto entry = std::make_shared<RMotionInfo>(*row, PlayTimeOf(*row, reachTime, RunSpeed()));
    auto& list = runnerList();
    for (int i = std::max(list.currIdx, 0); i < list.Count(); ++i) {
        const auto& queued = list[i];
        if (queued->motionType != RMotionType::ReachMotion) continue;
        if (queued->motionParam == entry->motionParam && queued->detailParam == entry->detailParam) return -1.0f;
        // Copied before RemoveAt, which leaves the `queued` reference invalid.
        const float replaced = queued->playTime;
        list.RemoveAt(i);
        list.Insert(i, entry);
        // The removal must go out before the new entry: a peer drops what is later than the
        // removal's time, which would take a future entry with it.
        SendNow(*RMotionInfo::RemoveReserveMotion(Now()));
        SendNow(*entry);
        return replaced;
    }
    AddMotion(entry, -1, false);
    if (runner()) runner()->SendPacket();
    return -1.0f;
}

// Gives None for anyone but an advancing batter, and for a batter heading to a base not listed
// here.
RReachMotion RunnerMotion::CheckBatterReachAtThrow() const {
    const RunnerAI* ru = runner();
    if (!ru || !IsBatter() || !ru->isAdvance()) return M::None;
    switch (ru->targetBase()) {
        case MBaseType::BaseH: return M::HomeBaseTouch;
        case MBaseType::Base3: return M::Base23LegPopUp;
        case MBaseType::Base2: {
            const float defense = Utility::GetDefenseExpectTimeFromNow(2, ru->isForce());
            IRunnerAIFunc* funcs = Instance::RUNNER_FUNCTIONS();
            const float run = funcs ? funcs->CalcExpectedRunTime(*ru, ru->GetFootStepPos(),
                                                                 Utility::GetBasePos(MBaseType::Base2), false, false)
                                    : -1.0f;
            const float extra = RunnerMotionConstTBL::GetData(RunnerMotionConstType::CeremonyExtraTime);
            // The ceremony slide needs time to spare and a runner who has scored. With the defense
            // expected in 4.0, the run taking 2.5 and an extra time of 1.0, the margin of 1.5 is
            // enough. A negative run time means no estimate and gives the plain slide.
            return run >= 0.0f && defense - run > extra && RunnerUtiliy::AnyRunnerScored() ? M::Base2CeremonySliding
                                                                             : M::Base23LegPopUp;
        }
        default: return M::None;
    }
}

// Home is tested before the direction of the run. Elsewhere an infield grounder gives the
// leg-first slide, other balls the head-first one.
RReachMotion RunnerMotion::GetRunnerReachAtThrow() const {
    const RunnerAI* ru = runner();
    if (!ru) return M::None;
    if (ru->targetBase() == MBaseType::BaseH) return M::HomeBaseTouch;
    if (ru->isAdvance()) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        const HITBALL_CATCH_TYPE type = info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
        const bool grounder = type == HITBALL_CATCH_TYPE::EasyInfieldGround || type == HITBALL_CATCH_TYPE::HardInfieldGround;
        return grounder ? M::Base23LegFirst : M::Base23HeadFirst;
    }
    return M::ReturnHeadFirst;
}

// Returns what ChangeReachMotion returns, or -1 when nothing is to change, as for a stealing
// runner or one whose last reach motion has already played.
float RunnerMotion::SetMotionAtThrow() {
    RunnerAI* ru = runner();
    if (!ru || ru->isSteal() || LastIsReach(true)) return -1.0f;
    M row = CheckBatterReachAtThrow();
    if (row == M::None) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        if ((info && info->StealOrHoldOrWildPitch) || IsBatter()) return -1.0f;
        row = GetRunnerReachAtThrow();
        // A runner other than the batter must have a reach motion waiting at the end of his list;
        // the batter's choice above may be appended without one.
        if (!LastIsReach(false)) return -1.0f;
    }
    return ChangeReachMotion(row, ru->MoveEndTime());
}

// Queues the out motion instead of playing it here. Its play time is now and the queue before it
// is cleared, so the next Update finds it due.
void RunnerMotion::SetBatterRunnerOut() {
    const REventMotionData* row = RunnerUtiliy::SelectEventMotion(REventMotion::Out, 0);
    if (!row) return;
    ClearReserveMotion(false);
    AddMotion(std::make_shared<RMotionInfo>(*row), -1, false);
    if (runner()) runner()->SendPacket();
}

// Catches up on an overdue reach motion at the end of the list by jumping the index to it; entries
// skipped on the way do not play.
void RunnerMotion::CheckPlayedReachMotion() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info && info->hitResult == HitResult::Homerun) return;
    const auto last = runnerList().LastItem();
    if (!last || last->motionType != RMotionType::ReachMotion || last->isPlay || !(last->playTime < Now())) return;
    runnerList().currIdx = runnerList().LastIdx();
    PlayMotion();
}

// True for an empty list too; a reach motion at the end gives false whether or not it has played.
bool RunnerMotion::ReachMotionCheckAtReach() const {
    const auto last = runnerList().LastItem();
    return !last || last->motionType != RMotionType::ReachMotion;
}

// Plays a reach motion for the base now, without a condition or reach time. The new entry goes to
// the end, so it is the one played when currIdx already stands there.
void RunnerMotion::PlayForceReachMotion(MBaseType curbase) {
    M motion = M::None;
    switch (curbase) {
        case MBaseType::Base1: motion = M::Base1Break; break;
        case MBaseType::Base2:
        case MBaseType::Base3: motion = M::Base23Break; break;
        case MBaseType::BaseH: motion = M::HomeBaseStand; break;
        default: return;
    }
    const RReachMotionData* row = RunnerReachMotionTBL::GetData(motion);
    if (!row) return;
    const float now = Now();
    AddMotion(std::make_shared<RMotionInfo>(*row, now), -1, false);
    PlayReserveMotion(now);
}

// Reads the animator's parameter, not the list: PlayMotion sets it for a reach motion and it holds
// until the next one or until ClearMotionParam puts it back to 0.
bool RunnerMotion::RunnerSlidingReach() const {
    switch (AniParamFunc::GetInt(ActorOf(runner()), "ReachMotionDetail")) {
        case 9:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 29: return true;
        default: return false;
    }
}

// Stores the present pose as an entry that RewindMotion can return to.
void RunnerMotion::RecordMotion() {
    auto& list = runnerList();
    const float now = Now();
    // An event played at this very time can itself be replayed, so no pose is needed. PlayMotion
    // has already stepped past it, which makes it the previous entry. For the cast-type motion the
    // animator's pick is saved with it.
    if (const auto prev = list.PrevItem();
        prev && prev->motionType == RMotionType::EventMotion && prev->isPlay && prev->playTime == now) {
        if (prev->motionParam == CastTypeMotionParam) {
            prev->SetMotionValue(static_cast<float>(AniParamFunc::GetInt(ActorOf(runner()), "nCastType")));
        }
        return;
    }
    const Engine::Animator* animator = runnerAnimator();
    if (!animator) return;
    const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    auto record = std::make_shared<RMotionInfo>(RMotionType::Record, now, state.fullPathHash,
                                                static_cast<int>(state.normalizedTime * 100.0f));
    // Marked as played and placed at currIdx, the record is stepped over by Update and the waiting
    // entries follow it.
    record->SetPlay(true);
    list.Insert(list.currIdx, record);
}

// Walks back from the end, marking entries later than fTime as unplayed, and replays the first one
// at or before it. With entries at 10, 12 and 15, a rewind to 13 frees the last and plays the one
// at 12.
void RunnerMotion::RewindMotion(float fTime) {
    auto& list = runnerList();
    for (int i = list.LastIdx(); i >= 0; --i) {
        const auto& entry = list[i];
        if (entry->playTime > fTime) {
            entry->SetPlay(false);
            continue;
        }
        list.currIdx = i;
        if (entry->motionType == RMotionType::EventMotion && entry->motionParam == CastTypeMotionParam) {
            // Restored before PlayMotion so that the replay uses the same cast type as the first
            // time.
            AniParamFunc::SetInt(ActorOf(runner()), "nCastType", static_cast<int>(entry->motionValue));
        }
        PlayMotion();
        return;
    }
}

void RunnerMotion::SetMotionByNetwork(const RunnerMotionEvent& packet) {
    if (!runner() || packet.playerRole != runner()->playerRole()) return;
    const auto type = static_cast<RMotionType>(packet.motionType);
    auto& list = runnerList();
    switch (type) {
        case RMotionType::Record:
            // Poses are recorded by each client itself; a peer never sends them.
            return;
        case RMotionType::Remove: RemoveMotionByTime(packet.playTime); return;
        case RMotionType::EventMotion:
            // A peer's event plays on arrival, whatever its play time. Later entries are dropped
            // and the index is set to the count before adding, so that it points at the new entry.
            list.RemoveFrom(list.currIdx + 1);
            list.currIdx = list.Count();
            list.Add(std::make_shared<RMotionInfo>(type, packet.playTime, packet.param, packet.detail));
            PlayMotion();
            return;
        default: list.Add(std::make_shared<RMotionInfo>(type, packet.playTime, packet.param, packet.detail)); return;
    }
}

// Relies on time order: everything from the first entry later than fTime is cut, and the index
// goes to the last one left, or 0 if none is. Update steps over that one if it has played and
// plays it otherwise.
void RunnerMotion::RemoveMotionByTime(float fTime) {
    auto& list = runnerList();
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i]->playTime > fTime) {
            list.RemoveFrom(i);
            break;
        }
    }
    list.currIdx = std::max(list.LastIdx(), 0);
}

}  // namespace Vesk::Mechanism
