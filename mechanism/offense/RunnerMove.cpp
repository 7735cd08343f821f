/*
 * Turns a runner's state into timed move records and puts his model where the record being played
 * says for the offence clock. SetMove and SetRunMove work out end points and durations,
 * AddMoveItem queues each record and hands it to the runner's packets, and CreateMove builds the
 * leg for the record at currIdx and steps that index on. Update then starts a waiting record once
 * its time has come and places the model. These methods share the leg, the run speed and the run
 * path table, so a record has to be in the list before CreateMove is called.
 */
#include "mechanism/offense/RunnerMove.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/AIFunc.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/IRunnerAIFunc.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerUtiliy.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

namespace Vesk::Mechanism {

using Engine::Vector3;
using S = RunnerState;

namespace {

float MotionConst(RunnerMotionConstType t) { return RunnerMotionConstTBL::GetData(t); }

// A curved record carries its run-path keys in its end point.
Vector3 CurveKeys(int stdBase, int section) {
    // MakeLeg reads y back as the standard base and z as the section, so the order here must match
    // it. For base 1 and section 2 the vector is (path type, 1, 2), which is no place on the
    // field.
    return {static_cast<float>(static_cast<int>(runPathType::OutField)), static_cast<float>(stdBase),
            static_cast<float>(section)};
}

}  // namespace

RunnerMove::RunnerMove(RunnerAI* ru) : IRunnerMove(ru) {
    const float curve = ru ? ru->GetAttrib(ActorAttributeType::R_AddRatio_CurvedMove) : 0.0f;
    runPath_.Initialize(curve, OffenseConstTBL::GetData(OffenseConst::DefaultLinearPathBlend),
                        IRunnerAIFunc::RunnerSpeed(ru));
}

float RunnerMove::Now() const {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    return offense ? offense->curTime() : 0.0f;
}

float RunnerMove::TimeAt(float dist, float speed) const {
    // 18 m at 6 m/s give 3 s. The test keeps a zero or negative speed from yielding an infinite or
    // negative duration.
    if (speed > 0.0f) return dist / speed;
    Engine::Debug::LogError("[RUNNER] no run speed for a move of " + std::to_string(dist) + " m; it ends at once");
    return 0.0f;
}

void RunnerMove::Reset() {
    IRunnerMove::Reset();
    currentPath_.reset();
    overRun_ = false;
    // Each run shortens its first section by the ground the start covered; a new turn starts
    // from the table again instead of from the last play's leftovers.
    runPath_.Restore();
}

float RunnerMove::GetRemainTime(float curTime) const {
    return currentPath_ ? currentPath_->GetRemainTime(curTime) : -1.0f;
}

void RunnerMove::SetRunPathStartPos(Vector3 newPos, MBaseType stdBase, MBaseType startBase) {
    runPath_.SetStartPos(newPos, static_cast<int>(stdBase), static_cast<int>(startBase));
}

// The record starts from where his feet are at the call and is played at once. CreateMove takes
// the record at currIdx, which is this one because SetMove has already moved the index to the end
// of the list.
float RunnerMove::AddLinear(Vector3 end, float duration, float startTime, bool lookAt) {
    RunnerAI* ru = runner();
    const MBaseType target = ru ? ru->targetBase() : MBaseType::None;
    AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Linear, target, GetFootStepPos(), end, startTime, duration, lookAt),
                -1);
    CreateMove();
    return duration;
}

float RunnerMove::SetMove(RunnerState state, int param, bool isForce) {
    auto& list = runnerList();
    // The waiting records go first, then currIdx is put one past the last record left, so that the
    // next one added is the one CreateMove picks up.
    list.RemoveReserveItem(list.currIdx);
    list.currIdx = list.Count();
    StopMove();
    // The speed must be brought up to date before it is copied into speed below, because toward
    // divides by that copy.
    SetRunnerSpeed();
    // With -1 the call ends here: waiting records are dropped and the leg is stopped, but no new
    // record is made.
    if (param == -1) return 0.0f;

    RunnerAI* ru = runner();
    if (!ru) return 0.0f;
    const MBaseType target = ru->targetBase();
    const float now = Now();
    const Vector3 foot = GetFootStepPos();
    const auto startBase = static_cast<MBaseType>(std::max(ru->startBase(), 0));
    const float speed = runPath_.runSpeed;
    auto lead = [&](float dist, float duration) {
        // A forced lead is placed so that it ends now: the runner stands at the lead point at once.
        AddLinear(Utility::GetLeadPathPos(startBase, dist), duration, isForce ? now - duration : now, false);
        return isForce ? 0.0f : duration;
    };
    auto toward = [&](Vector3 end, float timeScale) {
        return AddLinear(end, timeScale * TimeAt(Vector3::Distance(foot, end), speed), now, true);
    };

    switch (state) {
        case S::Lead: {
            const float leadEnd = ru->leadEndPosition();
            if (param == 2) {
                return lead(MotionConst(RunnerMotionConstType::SecondLeadNormalDist) + leadEnd,
                            MotionConst(RunnerMotionConstType::SecondLeadNormalTime));
            }
            if (param == 3) {
                return lead(MotionConst(RunnerMotionConstType::SecondLeadFakeDist) + leadEnd,
                            MotionConst(RunnerMotionConstType::SecondLeadFakeTime));
            }
            // Above 3, a zero duration puts him on the lead end without a walk. The values 0 and 1
            // add no record.
            if (param > 3) return AddLinear(Utility::GetLeadPathPos(startBase, leadEnd), 0.0f, now, false);
            return 0.0f;
        }
        case S::OverLead: {
            const Vector3 end = Utility::GetLeadPathPos(
                startBase, DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::RunnerOverLeadDist) + ru->leadEndPosition());
            // The over-lead is walked at the pace of the slow second lead: a table distance of 2 m
            // in 1 s gives 2 m/s, so 3 m to the end take 1.5 s. A slow time of zero gives speed 0,
            // which TimeAt answers with an error and no duration.
            const float slowTime = MotionConst(RunnerMotionConstType::SecondLeadSlowTime);
            const float slowSpeed = slowTime > 0.0f ? MotionConst(RunnerMotionConstType::SecondLeadSlowDist) / slowTime : 0.0f;
            return lead(DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::RunnerOverLeadDist) + ru->leadEndPosition(),
                        TimeAt(Vector3::Distance(foot, end), slowSpeed));
        }
        case S::Hold: {
            // The hold speed written here only decides the duration of this record. AddLinear goes
            // on to CreateMove, which sets the speed from RunnerSpeed again.
            if (const InfoContainer* info = Instance::INFO_CONTAINER()) runPath_.runSpeed = info->holdRunnerSpeed;
            runPath_.Refresh();
            return AddLinear(Utility::GetBasePos(target),
                             TimeAt(Vector3::Distance(foot, Utility::GetBasePos(target)), runPath_.runSpeed), now, true);
        }
        case S::OverLeadReturn:
        case S::HalfWayReturn: return toward(Utility::GetBasePos(target), 1.0f);
        case S::Run: return SetRunMove();
        case S::HalfWay: return toward(IRunnerAIFunc::HalfwayPosition(ru), 1.0f);
        case S::Turn:
        case S::MoveStop:
            // A stop needs no end point or duration: CreateMove writes his present foot position
            // into the record.
            AddStopMove(target);
            CreateMove();
            return 0.0f;
        case S::TagUp:
            return toward(Utility::GetAwayPosition(Utility::GetBasePos(target), foot,
                                                   MotionConst(RunnerMotionConstType::RunnerTagUpDist)),
                          1.0f);
        case S::MoveDugOut:
            // The walk to the dugout goes at half speed.
            return toward(Utility::GetRunnerDugOutPos(param == 1, target), 2.0f);
        default: return 0.0f;
    }
}

// Past the acceleration distance D a run is two records, an acceleration played now and a second
// leg waiting for now + T. With D = 5 m, u = 2, v = 8 and 29 m straight to the base, T is 10 / 10
// = 1 s, the other 24 m take 3 s, and 4 s are returned.
float RunnerMove::SetRunMove() {
    RunnerAI* ru = runner();
    if (!ru) return 0.0f;
    const float now = Now();
    const Vector3 foot = GetFootStepPos();
    const MBaseType target = ru->targetBase();
    const int startBase = std::max(ru->startBase(), 0);
    const int currentBase = static_cast<int>(ru->currentBase());

    if (overRun_) {
        // An overrun is already at speed, so it is one curved record without acceleration, timed
        // by its table row. Without a row the error is logged and the ordinary run below is used.
        if (const RunPathData* row = runPath_.GetPath(runPathType::OutField, startBase, currentBase)) {
            const float duration = row->reachTime;
            AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Curve, target, foot, CurveKeys(startBase, currentBase), now,
                                                    duration, true),
                        -1);
            CreateMove();
            return duration;
        }
        Engine::Debug::LogError(Text::Format("[RUNNER] no run path for an overrun from base {0}", currentBase));
    }

    const float D = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::AccelRunDefaultDistance);
    const float u = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::AccelRunDefaultSpeed);
    const float v = runPath_.runSpeed;
    const Vector3 basePos = Utility::GetBasePos(target);
    const float d = Vector3::Distance(foot, basePos);
    // One of these is enough to rule out the curve. A run whose start base and current base differ
    // is among them, so curves are used only on the section that leaves the start base.
    const bool straight = RunnerUtiliy::CheckLinearMove() || startBase != currentBase || ru->LinearMoveCheck() ||
                          ru->prevState() == S::HalfWay;
    // Uniform acceleration from u to v covers a distance in 2 d / (u + v).
    auto accelTime = [&](float dist) { return TimeAt(2.0f * dist, u + v); };

    // A base within D is reached by accelerating all the way: 4 m with u = 2 and v = 8 take 0.8 s,
    // and no second record follows.
    if (d <= D) {
        const float T = accelTime(d);
        AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Accel, target, foot, basePos, now, T, true), -1);
        CreateMove();
        return T;
    }

    float T = accelTime(D);
    Vector3 A;
    if (ru->playerRole() == E_PLAYER_POSITION::ePP_BATTER && ru->runState() == RunDirection::RunTo1B) {
        const Vector3 aim = AIFunc::GetBatterComparePos();
        const float toAim = Vector3::Distance(foot, aim);
        // When the compare point lies beyond D, the first record reaches all the way to it and the
        // rest is timed at full speed. With D = 5, 9 m to the point, u = 2 and v = 8, T is 1 + 4 /
        // 8 = 1.5 s.
        if (D < toAim) {
            A = aim;
            T += TimeAt(toAim - D, v);
        } else {
            // Otherwise the acceleration ends past the compare point, on a line from there towards
            // first base. A curved run turns that line by the table angle, and the crossing at D
            // from his feet keeps T valid.
            Vector3 dir = Utility::GetBasePos(MBaseType::Base1) - aim;
            if (!straight) {
                dir = Engine::Quaternion::Euler(0.0f, OffenseConstTBL::GetData(OffenseConst::AccelRunRotateValue), 0.0f) * dir;
            }
            A = RunnerUtiliy::GetAwayPointOnLine(foot, aim, dir, D);
        }
    } else if (straight) {
        A = Utility::GetAwayPosition(foot, basePos, D);
    } else {
        A = RunnerUtiliy::CalcCurveAccelPos(target, foot, D);
    }

    AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Accel, target, foot, A, now, T, true), -1);
    // The first leg is started before the second record is added, because CreateMove steps currIdx
    // past it and the second record then stands as the next one waiting.
    CreateMove();

    float second = 0.0f;
    const RunPathData* row = straight ? nullptr : runPath_.GetPath(runPathType::OutField, startBase, currentBase);
    if (row) {
        // Adding the acceleration moved the row's start to A, so its time is read only now.
        second = row->reachTime;
        AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Curve, target, A, CurveKeys(startBase, currentBase), now + T,
                                                second, true),
                    -1);
    } else {
        second = TimeAt(Vector3::Distance(A, basePos), v);
        AddMoveItem(std::make_shared<RMoveInfo>(RMoveType::Linear, target, A, basePos, now + T, second, true), -1);
    }
    return T + second;
}

void RunnerMove::AddStopMove(MBaseType target) {
    runnerList().RemoveReserveItem(-1);
    AddMoveItem(RMoveInfo::StopMove(Vector3::zero, -1.0f, target), -1);
}

void RunnerMove::AddMoveItem(std::shared_ptr<RMoveInfo> moveItem, int index) {
    auto& list = runnerList();
    // Null is ignored, and so is the record that is already last, which keeps a repeated call from
    // queuing and sending it twice.
    if (!moveItem || list.LastItem() == moveItem) return;
    RunnerAI* ru = runner();
    // Only an acceleration that leaves his start base changes the path table. The first section
    // then begins where the acceleration ends, so SetRunMove must read the row after this call.
    if (ru && moveItem->moveType == RMoveType::Accel && ru->startBase() == static_cast<int>(ru->currentBase())) {
        ApplyStartDistance(moveItem->endPos, ru->currentBase(), true);
    }
    // With index -1 a single waiting record is left in place: at currIdx 3 a count of 4 passes
    // untouched, while a count of 5 calls for removal before the new record is added.
    if (index != -1 || list.Count() > list.currIdx + 1) list.RemoveReserveItem(index);
    list.Add(moveItem);
    if (ru) ru->AddPacketItem(moveItem, false);
}

// Builds the leg that plays one record, without touching the list or the model. Types with no leg
// of their own, such as a stop, give null, and CreateMove then keeps the leg it has.
std::unique_ptr<RMovePath> RunnerMove::MakeLeg(const RMoveInfo& item) {
    switch (item.moveType) {
        case RMoveType::Accel:
            return std::make_unique<RAccelMovePath>(item, DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::AccelRunDefaultSpeed));
        case RMoveType::Linear: return std::make_unique<RLinearMovePath>(item);
        case RMoveType::Curve: {
            const int stdBase = static_cast<int>(item.endPos.y);
            const int section = static_cast<int>(item.endPos.z);
            RunPathData* row = runPath_.GetPath(runPathType::OutField, stdBase, section);
            if (!row) {
                // Without its row the leg is run straight to the base in the same time.
                Engine::Debug::LogError(
                    Text::Format("[RUNNER] no run path {0}/{1}; the leg is run straight", stdBase, section));
                // The change is made on a copy, because the record itself stays in the list and is
                // shared with the packets.
                RMoveInfo straight = item;
                straight.moveType = RMoveType::Linear;
                straight.endPos = Utility::GetBasePos(item.targetBase);
                return std::make_unique<RLinearMovePath>(straight);
            }
            return std::make_unique<RCurveMovePath>(runPath_.GetPathList(runPathType::OutField, stdBase), row,
                                                    item.startTime, item.endTime);
        }
        default: return nullptr;
    }
}

void RunnerMove::CreateMove() {
    const float now = Now();
    // He is first brought to the old leg's position for this moment, so that a stop below reads an
    // up-to-date foot position.
    if (currentPath_) SetPosition(currentPath_->GetPathPos(now));
    RunnerAI* ru = runner();
    if (ru) AniParamFunc::SetBool(ru->GetActor(), "Advance", ru->isAdvance());
    SetRunnerSpeed();
    auto& list = runnerList();
    const auto item = list.CurrentItem();
    if (!item) return;
    const bool stop = item->moveType == RMoveType::Stop;
    if (stop) {
        if (item->startTime <= now) {
            if (currentPath_) currentPath_->StopMove();
            item->startPos = item->endPos = GetFootStepPos();
        }
    } else if (auto leg = MakeLeg(*item)) {
        currentPath_ = std::move(leg);
        // A curve is left out because its record holds table keys; ApplyRunnerMove turns him along
        // a curve step by step.
        if (item->isLookAt && item->moveType != RMoveType::Curve) Utility::SetLookAt(model(), currentPath_->GetEndPos());
    }
    // A further leg of the trip under way keeps his target and the base he chose to take after it:
    // re-setting the same target would drop that choice.
    if (ru && ru->targetBase() != item->targetBase) ru->SetTargetBase(item->targetBase, false);
    // The index moves on even when no leg was built. Otherwise CheckPathUpdate would find the same
    // due record at the next update and start it again.
    ++list.currIdx;
    // The new leg places him at once instead of at the next update, which is what makes a forced
    // lead take effect immediately.
    if (!stop && currentPath_) SetPosition(currentPath_->GetPathPos(now));
}

void RunnerMove::Update(float curTime) {
    // A true answer from CheckPathUpdate implies a leg, so the pointer needs no test of its own.
    if (CheckPathUpdate(curTime)) ApplyRunnerMove(currentPath_->GetPathPos(curTime), currentPath_->isLookAt);
}

bool RunnerMove::CheckPathUpdate(float curTime) {
    auto& list = runnerList();
    if (list.Empty() || list.currIdx > list.Count()) return false;
    if (!currentPath_) {
        // Without a leg only the last record is started and earlier ones are skipped. With a leg,
        // one call starts at most one due record, so two overdue records take two updates.
        list.currIdx = list.LastIdx();
        CreateMove();
    } else if (list.currIdx < list.Count() && curTime >= list[list.currIdx]->startTime) {
        CreateMove();
    }
    return currentPath_ && !currentPath_->moveEnd;
}

void RunnerMove::ApplyRunnerMove(Vector3 pos, bool isLookAt) {
    RunnerAI* ru = runner();
    // The turn comes before the move: on a curve he faces the next position, which after
    // SetPosition would be the spot he stands on. Within 1.5 m of the target base he keeps his
    // heading.
    if (isLookAt && ru && currentPath_ &&
        Vector3::Distance(GetFootStepPos(), Utility::GetBasePos(ru->targetBase())) > 1.5f) {
        Utility::SetLookAt(model(), currentPath_->moveType == RMoveType::Curve ? pos : currentPath_->GetEndPos());
    }
    SetPosition(pos);
}

RMoveType RunnerMove::GetCurrentMoveType() const {
    if (!currentPath_) return RMoveType::None;
    // While he accelerates, the type of the last record is reported, so an acceleration followed
    // by a curve already counts as a curve.
    if (currentPath_->moveType == RMoveType::Accel) {
        const auto last = runnerList().LastItem();
        return last ? last->moveType : RMoveType::Accel;
    }
    return currentPath_->moveType;
}

float RunnerMove::GetEndTime() const {
    if (!currentPath_ || currentPath_->moveEnd) return Now();
    // The acceleration is only the first part of a run, so its own end is not the arrival. If it
    // ends at 11 and the last record arrives at 14, the answer is 14.
    if (currentPath_->moveType == RMoveType::Accel) {
        const auto last = runnerList().LastItem();
        if (last) return last->ArriveTime();
    }
    return currentPath_->endTime();
}

Vector3 RunnerMove::GetEndPos() const { return currentPath_ ? currentPath_->GetEndPos() : GetFootStepPos(); }

Vector3 RunnerMove::CurrentEndPos() const { return currentPath_ ? currentPath_->GetEndPos() : Vector3::zero; }

float RunnerMove::PathTimeRange() const { return currentPath_ ? currentPath_->GetReachTime() : -1.0f; }

void RunnerMove::OnGUI() const {
    if (currentPath_) currentPath_->OnGUI();
}

void RunnerMove::OnGizmos() const {
    if (currentPath_) currentPath_->OnGizmos();
}

void RunnerMove::SetRunnerSpeed() {
    // Refresh has to follow a change of runSpeed so that the path table is worked out for the new
    // speed.
    runPath_.runSpeed = IRunnerAIFunc::RunnerSpeed(runner());
    runPath_.Refresh();
}

void RunnerMove::StopMove() {
    if (currentPath_) currentPath_->StopMove();
}

void RunnerMove::ApplyStartDistance(Vector3 startPos, MBaseType startBase, bool isCurve) {
    const float distance = Vector3::Distance(Utility::GetBasePos(startBase), startPos);
    const int base = static_cast<int>(startBase);
    // The base is passed twice, as the standard base and as the section, which names the first
    // section of the path from that base.
    runPath_.ApplyAccelDist(startPos, distance, base, base, isCurve);
}

MBaseType RunnerMove::RewindMove(float fTime) {
    auto& list = runnerList();
    for (int i = 0; i < list.Count(); ++i) {
        const auto& item = list[i];
        // The start counts and the arrival does not. With records from 10 to 11 and from 11 to 14,
        // time 11 belongs to the second, and a record of zero length is never chosen.
        if (!(item->startTime <= fTime && fTime < item->ArriveTime())) continue;
        list.currIdx = i;
        if (currentPath_ && currentPath_->startTime <= fTime && fTime < currentPath_->endTime()) {
            // An ended leg would make CheckPathUpdate answer false, so the flag is cleared before
            // Update places him at fTime.
            currentPath_->moveEnd = false;
            Update(fTime);
        } else {
            // CreateMove reads the offence clock and not fTime, so the clock must already stand at
            // the rewound time.
            CreateMove();
        }
        return item->targetBase;
    }
    const auto last = list.LastItem();
    return last ? last->targetBase : MBaseType::None;
}

void RunnerMove::SetMoveByNetwork(std::shared_ptr<RMoveInfo> moveItem) {
    if (!moveItem) return;
    // This type is an order and not a move: endTime carries the changed time, the last stop is
    // taken back if it has not begun by then, and the reach time is changed either way.
    if (moveItem->moveType == RMoveType::RemoveMotionMove) {
        RemoveLastItem(moveItem->endTime, RMoveType::Stop);
        if (RunnerAI* ru = runner()) ru->ChangeReachTime(moveItem->endTime);
        return;
    }
    auto& list = runnerList();
    // A waiting record that starts at or after the new one is replaced. One waiting for 12 gives
    // way to a new one for 11, but stays ahead of a new one for 13.
    if (const auto cur = list.CurrentItem(); cur && cur->startTime >= moveItem->startTime) {
        list.RemoveReserveItem(list.currIdx);
    }
    AddMoveItem(moveItem, -1);
    if (!currentPath_ || currentPath_->endTime() < Now()) CreateMove();
}

bool RunnerMove::RemoveLastItem(float removeTime, RMoveType mType) {
    auto& list = runnerList();
    const auto last = list.LastItem();
    // A stop can be taken back only up to its start: one set for 14 goes at 13.5 or at 14, and
    // stays at 14.2.
    if (!last || last->moveType != mType || removeTime > last->startTime) return false;
    list.RemoveAt(list.LastIdx());
    return true;
}

void RunnerMove::RemoveLastMoveStop(float changeActTime) {
    // A negative time means no change. The message below is sent only after a stop was really
    // removed and only by the client in control of the offence.
    if (changeActTime < 0.0f || !RemoveLastItem(changeActTime, RMoveType::Stop)) return;
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    const CallBackManager* callback = Instance::CALLBACK_MANAGER();
    RunnerAI* ru = runner();
    if (!ru || !callback || !(offense && offense->IsMyClientControl())) return;
    callback->OnSend_N_MATCH_ATTACKER_MOVE(MoveRecord(ru->playerRole(), RMoveType::RemoveMotionMove, changeActTime));
}

}  // namespace Vesk::Mechanism
