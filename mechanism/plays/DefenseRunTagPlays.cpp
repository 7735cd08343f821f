/*
 * Carries out the ball holder's run to a base and his tag as chains of keyed timers, and acts on
 * the same plays when they arrive as packets. A run goes from setup through RunToBase_Action to
 * OnBaseReach, then to OnBaseReachNextDefense, which asks for the next decision. A tag goes
 * through BaseTagDefense, OnReadyTag, OnTagAction and OnBaseTag, each booking or calling the next,
 * until CancelTag removes the keys. The run and tag records live in managers reached through
 * dManager, so a step reads what an earlier one wrote. A received run whose fielder lacks the ball
 * waits in reservePlay for PlayReserve.
 */
#include "mechanism/plays/DefenseRunTagPlays.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "mechanism/throwing/DRunToBaseManager.h"
#include "mechanism/throwing/DTagManager.h"

#include <cmath>
#include <string>

namespace Vesk::Mechanism {

namespace {

using BoardReads::Outs;
using Role = E_PLAYER_POSITION;
using FE = FIELD_FORMATION_EVENT;
using State = DEFENSE_STATE_TYPE;

bool IsFielderRole(Role role) { return static_cast<int>(role) >= 1 && static_cast<int>(role) <= 9; }
// The base arrives as a raw enum value in a packet, so a number outside 0 to 8 is refused before
// it reaches a manager.
bool IsReceivedBase(MBaseType base) { return static_cast<int>(base) >= 0 && static_cast<int>(base) <= 8; }

// A NaN or an infinity would spread into act times and positions, and NaN makes ordered
// comparisons false, so one bad value rejects the whole set.
bool Finite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

// Null when the manager is absent or is another implementation of the interface; the callers test
// for it. Tag and Fielder work the same way.
DRunToBaseManager* DefenseRunTagPlays::RunToBase() const {
    return dynamic_cast<DRunToBaseManager*>(dManager.RUN_TO_BASE_MANAGER());
}
DTagManager* DefenseRunTagPlays::Tag() const { return dynamic_cast<DTagManager*>(dManager.TAG_MANAGER()); }
DPlayer* DefenseRunTagPlays::Fielder(Role role) const { return dynamic_cast<DPlayer*>(dManager.GetDPlayer(role)); }

void DefenseRunTagPlays::SendTag(BASE_TAG_TYPE type) const {
    const DTagManager* tag = Tag();
    const CallBackManager* cb = Instance::CALLBACK_MANAGER();
    if (tag && cb) cb->OnSend_N_MATCH_TAG(tag->Info(), type);
}

void DefenseRunTagPlays::Report(AI_REPORT report, Role role, MBaseType base) const {
    if (const CallBackManager* cb = Instance::CALLBACK_MANAGER()) cb->OnJudgeReport(report, role, base);
}

void DefenseRunTagPlays::FormationEvent(FE e) const {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) f->OnEvent(static_cast<int>(e));
}

void DefenseRunTagPlays::FormationPlayerEvent(FE e, DPlayer* p, MBaseType base) const {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) f->OnEventPlayer(e, p, base, 0.0f);
}

// ---- the run to a base ----

bool DefenseRunTagPlays::SetupRunToBase(const DBaseDefenseTimeInfo& entry, float curTime) {
    DRunToBaseManager* run = RunToBase();
    if (!run) return false;
    run->Setup(&entry, curTime);
    // SetupDone tells whether the record may be acted on; the send and the action both test it
    // again.
    return run->SetupDone;
}

void DefenseRunTagPlays::SendRunToBase() {
    const DRunToBaseManager* run = RunToBase();
    const CallBackManager* cb = Instance::CALLBACK_MANAGER();
    if (run && run->SetupDone && cb) cb->OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(run->Info());
}

void DefenseRunTagPlays::RunToBase_Action() {
    DRunToBaseManager* run = RunToBase();
    if (!run || !run->SetupDone) return;
    // A pending tag is cancelled before the run's acts are queued, since its timers could
    // otherwise fire during the run and put the fielder back into HaveBall. The false keeps
    // CancelTag from asking for a new decision while this one is being carried out.
    if (const IDTagManager* tag = dManager.TAG_MANAGER(); tag && tag->IsPending()) CancelTag(false);
    const float now = dManager.CurTime();
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) {
        f->RemoveReserveFormationBehaviour(run->Player(), now, false);
    }
    acts_.RunToBaseAct(run->Info());
    // Time() is a moment on the defence clock, while Invoke takes a delay: with Time 12.0 and now
    // 10.5 the reach is booked for 1.5 s and the next decision for 1.55 s. The gap lets
    // OnBaseReach report the base and set HaveBall and PlayDone before BaseDefense chooses again.
    const float reachIn = run->Time() - now;
    DInvokeManager::Invoke("OnBaseReach", [this] { OnBaseReach(); }, reachIn);
    DInvokeManager::Invoke("OnBaseReachNextDefense", [this] { OnBaseReachNextDefense(); }, reachIn + 0.05f);
    RunnerAIFunc::SetRunnerMotionOnThrow(run->Base());
}

void DefenseRunTagPlays::OnBaseReach() {
    DRunToBaseManager* run = RunToBase();
    if (!run || !run->SetupDone || !run->Player()) return;
    dManager.FirstDefenseAfterCatchDone = true;
    // A run may end at a spot that is no real base; the fielder still gets HaveBall and the play
    // is done, but no base catch is reported.
    if (IsRealBase(run->Base())) {
        Report(AI_REPORT::eAR_DEFENDER_BASE_CATCH, run->Player()->DefenseRole(), run->Base());
    }
    run->Player()->State = State::HaveBall;
    run->PlayDone = true;
}

void DefenseRunTagPlays::OnBaseReachNextDefense() {
    const DRunToBaseManager* run = RunToBase();
    const MBaseType base = run ? run->Base() : MBaseType::None;
    // From the third out on, the formation gets the inning end instead of the catch end.
    // BaseDefense is called in both cases, with None as the base if there is no run manager.
    if (Outs() < 3) {
        FormationPlayerEvent(FE::Throw_Catch_End_Act, run ? run->Player() : nullptr, base);
    } else {
        FormationEvent(FE::Inning_End);
    }
    dManager.BaseDefense(MBaseType::None, base, false, MBaseType::None, false);
}

// ---- the tag ----

bool DefenseRunTagPlays::BaseTagDefense(DBaseDefenseTimeInfo& SelectedBaseDefense) {
    DTagManager* tag = Tag();
    const float now = dManager.CurTime();
    if (!tag || !tag->Setup(&SelectedBaseDefense, now)) return false;
    const BallPhysics* ball = dManager.Ball();
    // Metres to centimetres: a ball at y 1.2 gives Height 120. It is stored before SetDetail so
    // that the detail step finds the present height.
    tag->Info().Height = ball ? ball->transform()->position().y * 100.0f : 0.0f;
    tag->SetDetail();
    // A client not in control stops here with the tag record filled but no acts, message or timer,
    // and the caller gets false.
    if (!dManager.IsMyClientControl()) return false;
    DPlayer* tagger = tag->Player();
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) {
        // Behaviour reserved for the tagger is removed before the cast; an older reservation could
        // still act on him during the tag.
        f->RemoveReserveCatchEndBehaviour(tagger);
        f->RemoveReserveFormationBehaviour(tagger, now, false);
    }
    SendTag(BASE_TAG_TYPE::Base_Tag_Cast);
    acts_.TagCastAct(tag->Info());
    // The wait before OnReadyTag lasts as long as the ready motion, or zero when the tag has no
    // motion data.
    const float ready = tag->Info().motionInfo ? tag->Info().motionInfo->MotionTime : 0.0f;
    DInvokeManager::Invoke("OnReadyTag", [this] { OnReadyTag(); }, ready);
    RunnerAIFunc::SetRunnerMotionOnThrow(tag->Base());
    return true;
}

void DefenseRunTagPlays::OnReadyTag() {
    DTagManager* tag = Tag();
    // A finished or cancelled tag has PlayDone set, so a late call ends here without starting a
    // sweep.
    if (!tag || !tag->SetupDone || tag->PlayDone) return;
    const RunnerAI* runner = tag->TargetRunner();
    if (!runner) return;
    DTagInfo& info = tag->Info();
    const bool includesAction = info.motionInfo && info.motionInfo->IncludeActionMotion;
    if (!includesAction) {
        const float delay = info.motionInfo ? info.motionInfo->DelayTime : 0.0f;
        const float speed = RunnerAIFunc::CalcRunnerSpeed(runner, true);
        // The time the runner needs to the base, less the time the tagging hand needs. If he needs
        // 1.8 s and delay plus hand reach make 0.5 s, 1.3 s remain: TagOut is set and the sweep
        // waits 1.3 s. At zero or less he beats the hand, so TagOut is false and the sweep starts
        // at once.
        const float remaining =
            Utility::CalcDistance_ReachTime(runner->GetFootStepPos(), Utility::GetBasePos(info.Base), speed) -
            (delay + DDefine::Tag_Hand_Reach_Time);
        tag->SetTagOut(remaining > 0.0f);
        if (tag->TagOut()) {
            // Written before OnTagAction runs, because TagAct starts the sweep animation at this
            // moment.
            info.Time = remaining + dManager.CurTime();
            DInvokeManager::Invoke("OnTagAction", [this] { OnTagAction(); }, remaining);
            return;
        }
    }
    // Already within reach of the sweep (or the motion sweeps by itself): tag now.
    info.Time = dManager.CurTime();
    OnTagAction();
}

void DefenseRunTagPlays::OnTagAction() {
    DTagManager* tag = Tag();
    if (!tag) return;
    acts_.TagAct(tag->Info());
    const float delay = tag->Info().motionInfo ? tag->Info().motionInfo->DelayTime : 0.0f;
    // The tag is judged DelayTime after the sweep starts, not at the start of the motion.
    DInvokeManager::Invoke("OnBaseTag", [this] { OnBaseTag(); }, delay);
}

void DefenseRunTagPlays::OnBaseTag() {
    DTagManager* tag = Tag();
    if (!tag || !dManager.IsMyClientControl()) return;
    tag->PlayDone = true;
    SendTag(BASE_TAG_TYPE::Base_Tag_Action);
    const DTagInfo& info = tag->Info();
    // A runner who has already reached the base, or a tag away from a real base, gives no tag
    // report, though the tag still ends in the usual way.
    if (IsRealBase(info.Base) && !info.RunnerAlreadyReach()) {
        Report(AI_REPORT::eAR_DEFENDER_BASE_TAG, info.TargetRunnerRole, info.Base);
    }
    // With three outs the formation goes to the inning end, and the tagger gets no end acts,
    // HaveBall state or idle check.
    if (Outs() > 2) {
        FormationEvent(FE::Inning_End);
        return;
    }
    // The tagger becomes the ball holder. When the tag record has no player, the current holder
    // takes his place so that the end acts still have a fielder.
    DPlayer* fielder = info.Player;
    if (fielder) {
        dManager.SetBallHavePlayer(fielder->DefenseRole());
    } else {
        fielder = Fielder(dManager.BallHavePlayer());
    }
    if (!fielder) return;
    fielder->State = State::HaveBall;
    acts_.OnTagEndAct(*fielder);
    if (IDCatchIdleManager* idle = dManager.CATCH_IDLE_MANAGER()) {
        idle->Setup(fielder, DDefine::Idle_Check_Time_After_Tag);
    }
}

// Shared by a local cancel and a received one. CatchDelayEndTime becomes the present moment, so no
// catch delay is left to run, and the formation event comes last, when his state and parameter are
// already in place.
void DefenseRunTagPlays::EndTagHolding(DPlayer& tagger) const {
    tagger.State = State::HaveBall;
    tagger.CatchDelayEndTime = dManager.CurTime();
    tagger.SetParameter("CatchEndType", 3);
    FormationPlayerEvent(FE::Tag_End_Act, &tagger, MBaseType::None);
}

void DefenseRunTagPlays::CancelTag(bool checkNextDefense) {
    // The timers go before the control check, so the chain stops even on a client that does not
    // control the defence; the tag record and the tagger are left alone there.
    for (const char* key : {"OnReadyTag", "OnTagAction", "OnBaseTag"}) DInvokeManager::RemoveInvoke(key);
    if (!dManager.IsMyClientControl()) return;
    DTagManager* tag = Tag();
    if (tag) {
        SendTag(BASE_TAG_TYPE::Base_Tag_Cancel);
        tag->PlayDone = true;
    }
    if (DPlayer* tagger = tag ? tag->Player() : nullptr) {
        dManager.SetBallHavePlayer(tagger->DefenseRole());
        EndTagHolding(*tagger);
    }
    // If there was a tagger, he is the recorded ball holder by now, so the new decision starts
    // from him.
    if (checkNextDefense) dManager.BaseDefense(MBaseType::None, MBaseType::None, false, MBaseType::None, false);
}

// ---- runner events ----

void DefenseRunTagPlays::OnRunnerRun(int targetBase) {
    const auto base = static_cast<MBaseType>(targetBase);
    // A run to first, a steal, or a base with no runner heading for it leaves the formation as it
    // is.
    if (base == MBaseType::Base1) return;
    const RunnerAI* r = RunnerAIFunc::GetBaseAheadRunner(base, false);
    if (!r || r->isSteal()) return;
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) {
        // The base is set first because the event itself carries none.
        f->SetRunnerParameterBase(base);
        f->OnEvent(static_cast<int>(FE::Runner_Start_To_Base));
    }
}

void DefenseRunTagPlays::OnRunnerArrive(int reachedBase) {
    if (IDFieldFormationManager* f = dManager.FIELD_FORMATION_MANAGER()) {
        f->SetRunnerParameterBase(static_cast<MBaseType>(reachedBase));
        f->OnEvent(static_cast<int>(FE::Runner_Reach_Base));
    }
}

// ---- the throw release and the error judgement ----

void DefenseRunTagPlays::OnThrowBallStart() {
    if (IDThrowManager* t = dManager.THROW_MANAGER()) t->OnThrowBallStart();
}

void DefenseRunTagPlays::RecordBeforeError(DPlayer& player) {
    if (IDErrorJudgeManager* e = dManager.ERROR_JUDGE_MANAGER()) e->RecordBeforeError(&player);
}

void DefenseRunTagPlays::JudgeError(DPlayer& player) {
    if (IDErrorJudgeManager* e = dManager.ERROR_JUDGE_MANAGER()) e->Judge(&player);
}

// ---- received and reserved plays ----

void DefenseRunTagPlays::ReserveDefensePacket(const EventDefenderThrow& packet) {
    DPlayReserveInfo entry;
    entry.role = packet.throwPlayerRole;
    entry.type = DEFENSE_PLAY_RESERVE_TYPE::Throw;
    entry.throwPacket = packet;
    dManager.reservePlay.push_back(entry);
}

void DefenseRunTagPlays::ReserveDefensePacket(const EventDefenderRunToBase& packet) {
    DPlayReserveInfo entry;
    entry.role = packet.playerRole;
    entry.type = DEFENSE_PLAY_RESERVE_TYPE::Runtobase;
    entry.runtobasePacket = packet;
    dManager.reservePlay.push_back(entry);
}

void DefenseRunTagPlays::PlayReserve() {
    const Role holder = dManager.BallHavePlayer();
    for (DPlayReserveInfo& entry : dManager.reservePlay) {
        // One entry is replayed per call, the earliest unfinished one of the holder. Finished
        // entries stay in the list and are passed over.
        if (entry.playDone || entry.role != holder) continue;
        // Without a receiver the throw is not marked done, and the return also holds back later
        // entries of the same fielder, which keeps their order.
        if (entry.type == DEFENSE_PLAY_RESERVE_TYPE::Throw && !throwReceiver_) {
            Engine::Debug::LogError("DefenseRunTagPlays.PlayReserve : no receiver for the reserved throw of " +
                                    EnumName(entry.role));
            return;
        }
        // Marked before the replay, so a nested PlayReserve cannot run the same entry twice. If
        // the replay has to reserve the packet again, that makes a fresh entry.
        entry.playDone = true;
        // The replay may add to the list; it works on a copy.
        Replay(DPlayReserveInfo(entry));
        return;
    }
}

void DefenseRunTagPlays::Replay(const DPlayReserveInfo& entry) {
    switch (entry.type) {
        case DEFENSE_PLAY_RESERVE_TYPE::Runtobase: OnDefenderRunToBase(entry.runtobasePacket); break;
        case DEFENSE_PLAY_RESERVE_TYPE::Throw:
            if (throwReceiver_) throwReceiver_->OnDefenderThrow(entry.throwPacket);
            break;
        default: break;
    }
}

void DefenseRunTagPlays::OnDefenderRunToBase(const EventDefenderRunToBase& packet) {
    const EventDefenderRunToBase& p = packet;
    // Checked before the reserve as well as before the use, so a malformed run is not put into
    // reservePlay from here.
    if (!IsFielderRole(p.playerRole) || !IsReceivedBase(p.TargetBase) ||
        !Finite({p.fStartTime, p.fEndTime, p.fStartPosX, p.fStartPosZ, p.fEndPosX, p.fEndPosZ})) {
        Engine::Debug::LogError(
            Text::Format("OnDefenderRunToBase : malformed run of {0}", static_cast<int>(p.playerRole)));
        return;
    }
    // The fielder does not have the ball yet, so his run waits. The replay comes back through this
    // method and passes once he is the holder.
    if (p.playerRole != dManager.BallHavePlayer()) {
        ReserveDefensePacket(p);
        return;
    }
    DPlayer* fielder = Fielder(p.playerRole);
    DRunToBaseManager* run = RunToBase();
    if (!fielder || !run) {
        Engine::Debug::LogError("OnDefenderRunToBase : no fielder " + EnumName(p.playerRole));
        return;
    }
    dManager.SetBallHavePlayer(p.playerRole);
    if (IDTimeExpectManager* expect = dManager.TIME_EXPECT_MANAGER()) expect->ExpectTime_Simple(fielder, MBaseType::None);
    // Positions are put on the ground at y 0. The times stay those of the packet even after a wait
    // in the reserve, so a late replay has less time left until the reach.
    run->Setup_Detail(p.playerRole, p.TargetBase, p.fStartTime, p.fEndTime, {p.fStartPosX, 0.0f, p.fStartPosZ},
                      {p.fEndPosX, 0.0f, p.fEndPosZ}, p.MoveType);
    RunToBase_Action();
}

void DefenseRunTagPlays::OnDefenderTag(const EventDefenderTag& packet) {
    const EventDefenderTag& p = packet;
    if (!IsFielderRole(p.tagPlayer) || !IsReceivedBase(p.tagBase) || !Finite({p.startTime, p.endTime})) {
        Engine::Debug::LogError(Text::Format("OnDefenderTag : malformed tag of {0}", static_cast<int>(p.tagPlayer)));
        return;
    }
    DPlayer* tagger = Fielder(p.tagPlayer);
    DTagManager* tag = Tag();
    if (!tagger || !tag) {
        Engine::Debug::LogError("OnDefenderTag : no fielder " + EnumName(p.tagPlayer));
        return;
    }
    // An action or a cancel must belong to the tag now running for this same fielder; a late or
    // repeated one is ignored. A cast needs no running tag, since it starts one.
    const bool ownTag = tag->SetupDone && !tag->PlayDone && tag->Player() == tagger;
    // A received tag books no timers here: the packets themselves drive the cast, the sweep and
    // the cancel.
    switch (static_cast<BASE_TAG_TYPE>(p.tagType)) {
        case BASE_TAG_TYPE::Base_Tag_Cast:
            if (!tag->Setup_By_Network(tagger, p.tagBase, p.tagTargetPlayer, p.startTime, p.endTime, p.motionParameter)) {
                return;
            }
            acts_.TagCastAct(tag->Info());
            RunnerAIFunc::SetRunnerMotionOnThrow(p.tagBase);
            break;
        case BASE_TAG_TYPE::Base_Tag_Action:
            if (!ownTag) return;
            acts_.TagAct(tag->Info());
            tag->PlayDone = true;
            tagger->State = State::HaveBall;
            break;
        case BASE_TAG_TYPE::Base_Tag_Cancel:
            if (!ownTag) return;
            tag->PlayDone = true;
            EndTagHolding(*tagger);
            break;
        default: break;
    }
}

}  // namespace Vesk::Mechanism
