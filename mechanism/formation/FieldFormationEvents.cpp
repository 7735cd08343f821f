/*
 * Decides who owns each base and what each fielder does when a formation event arrives. OnEvent
 * updates the pitcher's mound check, then ownership, then behaviours, and the ownership step can
 * end the event early. A client that is not the formation host skips the behaviours while the host
 * sets them, and plays the host's records through Update_RecievedPacket instead. The state lives
 * in the manager passed to every handler: owners, current behaviours and cover levels. Handlers
 * read the old behaviour or level before adding a new one, because adding changes what they would
 * read.
 */
#include "mechanism/formation/FieldFormationEvents.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/formation/FormationEventHelpers.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "tables/motion/DefenseFormationTBL.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Vesk::Mechanism {

using namespace FormationEvent;
using Engine::Vector3;
using Event = FIELD_FORMATION_EVENT;
using Level = DEFENSE_BASE_COVER_LEVEL;
using F = DFieldFormationFunction;

namespace {

constexpr Vector3 Mound{0.0f, 0.0f, DDefine::Mound_Dist};

}  // namespace

void FieldFormationEvents::OnEvent(DFieldFormationManager& m, Event event) {
    SetupPitcherMoundCheckExpection(m);
    if (!OwnershipStage(m, event)) return;
    // Ownership has already been updated by this point, so a client that follows the host still
    // tracks who owns which base and only leaves the choice of behaviours to the host.
    if (!m.IsFormationHost() && m.Set_Behaviour_ByHost) return;
    BehaviourStage(m, event);
}

void FieldFormationEvents::SetupPitcherMoundCheckExpection(DFieldFormationManager& m) {
    DPlayer* pitcher = Fielder(m, Role::ePP_P);
    if (!pitcher) return;
    // The switch looks at the manager's CurEvent, not at the event passed to OnEvent. An event
    // without a case leaves the pitcher's flag as it was.
    switch (m.CurEvent) {
        case Event::Pitcher_Hold:
        case Event::Steal_Defense:
        case Event::Wild_Pitch:
        case Event::Batter_Hit_Rewind: pitcher->SetMoundCheckException(false); break;
        case Event::PitcherThrow_Ready:
        case Event::Pitcher_ThrowMotion_Start: pitcher->SetMoundCheckException(true); break;
        default: break;
    }
}

bool FieldFormationEvents::OwnershipStage(DFieldFormationManager& m, Event event) {
    switch (event) {
        case Event::PitcherThrow_Ready: {
            // The reset comes before the owners are assigned, so the assignments below are made on
            // a fresh state and are not undone by it.
            m.Reset(true, true);
            m.CurEvent = event;
            // Each row is a base with its first and second owner. The pitcher backs both first and
            // home, and the shortstop both second and third, so one fielder may be second owner of
            // two bases. The relay position gets no owner here.
            const std::pair<MBaseType, std::pair<Role, Role>> standard[] = {
                {MBaseType::Base1, {Role::ePP_1B, Role::ePP_P}},
                {MBaseType::Base2, {Role::ePP_2B, Role::ePP_SS}},
                {MBaseType::Base3, {Role::ePP_3B, Role::ePP_SS}},
                {MBaseType::BaseH, {Role::ePP_C, Role::ePP_P}},
            };
            for (const auto& [base, owners] : standard) {
                m.SetBaseOwner(base, Fielder(m, owners.first));
                m.SetSecondaryBaseOwner(base, Fielder(m, owners.second));
            }
            break;
        }
        case Event::BaseDefenseFunction: m.IsAdditionalDefenseSituation = true; break;
        case Event::Batter_Hit:
        case Event::Batter_Hit_Rewind:
        // The pitcher reaction event can change ownership in HitOwnership, but BehaviourStage has
        // no case for it, so it gives out no behaviour there.
        case Event::Batter_Hit_Pitcher_Reaction: return HitOwnership(m, event);
        default: break;
    }
    return true;
}

void FieldFormationEvents::BehaviourStage(DFieldFormationManager& m, Event event) {
    switch (event) {
        case Event::PitcherThrow_Ready: OnPitcherThrowReady(m); break;
        case Event::Pitcher_Hold: OnPitcherHold(m); break;
        case Event::Pitcher_ThrowMotion_Start: OnPitcherThrowMotionStart(m); break;
        case Event::Runner_Steal: OnRunnerSteal(m); break;
        case Event::Steal_Defense: OnStealDefense(m); break;
        case Event::Wild_Pitch: OnWildPitch(m); break;
        case Event::Batter_Hit:
        case Event::Batter_Hit_Rewind: OnBatterHit(m); break;
        case Event::Hit_Foul: OnHitFoul(m); break;
        case Event::Hit_Ball_Expect_Done: OnHitBallExpectDone(m); break;
        case Event::Hit_Ball_Catch:
        case Event::Hit_Ball_Catcher_Arrive_Position: OnHitBallCatch(m); break;
        case Event::Throw_Decision: OnThrowDecision(m); break;
        case Event::Throw_Ball_Start: OnThrowBallStart(m); break;
        case Event::Throw_Ball_After: OnThrowBallAfter(m); break;
        case Event::Throw_Ball_Catch_Miss: OnThrowBallCatchMiss(m); break;
        case Event::Defender_Run_To_Base: OnDefenderRunToBase(m); break;
        case Event::Runner_Reach_Base: OnRunnerReachBase(m); break;
        case Event::Runner_Start_To_Base: OnRunnerStartToBase(m); break;
        case Event::Inning_End: OnInningEnd(m); break;
        case Event::Outfielder_DivingMiss: OnOutfielderDivingMiss(m); break;
        case Event::Second_Relay_Setup: OnSecondRelaySetup(m); break;
        case Event::NotOut: OnNotOut(m); break;
        default: break;
    }
}

// Finds someone free to cover a base. If the first owner is missing or is the busy role, the
// second owner is promoted and his old slot emptied: with first base owned by the first baseman
// and backed by the pitcher, a busy first baseman leaves the pitcher as sole owner. With no second
// owner the result is null and the recorded owner stays.
DPlayer* FieldFormationEvents::ResolveOwner(DFieldFormationManager& m, MBaseType base, Role busy) {
    DPlayer* owner = m.GetBaseOwner(base, false);
    if (owner && !Is(owner, busy)) return owner;
    DPlayer* second = m.GetBaseOwner(base, true);
    if (!second) return nullptr;
    m.SetBaseOwner(base, second);
    m.SetSecondaryBaseOwner(base, nullptr);
    return second;
}

// ---- before the ball is in play ----

void FieldFormationEvents::OnPitcherThrowReady(DFieldFormationManager& m) {
    const FormationData& row = m.CurFormationShiftData;
    // The first baseman is held on the bag only when a runner is on first and the shift placed him
    // there; OnFormationShift sets that flag.
    if (HasRunner(Role::ePP_RUNNER_1B) && m.Formation1BOnBase()) {
        Add(m, m.GetBaseOwner(MBaseType::Base1, false), Kind::Base_Hold_Ready, row.positionFB, 0.0f);
    }
    m.PlayAct(Now(m));
}

void FieldFormationEvents::OnPitcherHold(DFieldFormationManager& m) {
    // The ready event has to run first: the loop below reads the owners it assigns, and its
    // ownership step sets CurEvent, which is then overwritten with the hold.
    m.OnEvent(static_cast<int>(Event::PitcherThrow_Ready));
    // The hold is what happens now: the defence places the ball by it, and the pitcher's mound
    // check stays off so the hold's ball point is kept.
    m.CurEvent = Event::Pitcher_Hold;
    if (DPlayer* pitcher = Fielder(m, Role::ePP_P)) pitcher->SetMoundCheckException(false);
    for (MBaseType base : {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3}) {
        DPlayer* owner = m.GetBaseOwner(base, false);
        // A first baseman already holding the runner keeps that behaviour. The other owners are
        // sent to their bags, and home is not in the list.
        if (owner && CurrentKind(m, owner) != Kind::Base_Hold_Ready) {
            Add(m, owner, Kind::Cover_To_Base, Utility::GetBasePos(base), Now(m));
        }
    }
}

void FieldFormationEvents::OnPitcherThrowMotionStart(DFieldFormationManager& m) {
    const FormationData& row = m.CurFormationShiftData;
    if (HasRunner(Role::ePP_RUNNER_1B) && m.Formation1BOnBase()) {
        // The position table is indexed by role minus one, as in OnFormationShift, so index 2
        // belongs to role 3 and index 4 to role 5. Both men leave the bag for their normal places
        // as the pitcher starts his motion.
        Add(m, m.GetBaseOwner(MBaseType::Base1, false), Kind::To_Defense_Position_1B, row.position[2], Now(m));
    }
    if (HasRunner(Role::ePP_RUNNER_3B) && m.Formation3BOnBase()) {
        Add(m, m.GetBaseOwner(MBaseType::Base3, false), Kind::Move_To_Defense_Position, row.position[4], Now(m));
    }
}

void FieldFormationEvents::OnRunnerSteal(DFieldFormationManager& m) {
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    if (!offense) return;
    for (MBaseType base : {MBaseType::Base2, MBaseType::Base3}) {
        const RunnerAI* runner = offense->GetRunnerAI(offense->GetRunnerAheadToBase(base));
        // A cover is sent only where the runner found for that base is really stealing, so a
        // runner on another base does not pull its owner out of position. Home is not handled
        // here.
        if (runner && runner->isSteal()) {
            Add(m, m.GetBaseOwner(base, false), Kind::Cover_To_Base, Utility::GetBasePos(base), Now(m));
        }
    }
}

void FieldFormationEvents::OnStealDefense(DFieldFormationManager& m) {
    if (DPlayer* pitcher = Fielder(m, Role::ePP_P)) {
        // This is a waiting state. OnThrowDecision looks for exactly this kind and turns it into
        // avoiding the ball or standing idle, once the throw's target is known.
        Add(m, pitcher, Kind::Avoid_Throw_Ball_Ready, pitcher->FootStepPos(), Now(m));
    }
}

void FieldFormationEvents::OnWildPitch(DFieldFormationManager& m) {
    SetupToughCoverNeedBase(m);
    const Role chaser = LooseBallPlayer(m);
    for (MBaseType base : CoverOrder) {
        // The owner is resolved before the need for cover is tested, so the man chasing the ball
        // gives up his base to its second owner even when nobody has to run there yet.
        DPlayer* owner = ResolveOwner(m, base, chaser);
        if (owner && m.NeedToughBaseCover(base)) {
            Add(m, owner, Kind::Cover_Near_Base, Utility::GetBaseNearPos(base), Now(m));
        }
    }
}

// ---- throws ----

void FieldFormationEvents::OnThrowDecision(DFieldFormationManager& m) {
    const auto thrown = ThrowNow();
    const auto caught = ThrowCatchNow();
    const float now = Now(m);
    // The thrower's current behaviour is replaced with none from now on, so it does not run on
    // into his throw.
    if (thrown) Add(m, Fielder(m, thrown->thrower), Kind::None, Vector3::zero, now);

    DPlayer* catcher = caught ? Fielder(m, caught->receiver) : nullptr;
    if (catcher) {
        const Vector3 targetPos = thrown ? thrown->targetPos : Vector3::zero;
        const DFieldFormationBehaviour* b = m.GetFormationBehaviour(catcher);
        // The receiver's kind and end time are copied out before anything is added for him. The
        // tests below all refer to what he was doing when the throw was decided, not to what an
        // earlier step here has just given him.
        const Kind kind = b ? b->actionType : Kind::None;
        const float bEnd = b ? b->endTime : now;
        // A wide throw overrides everything else: whatever the receiver was doing, he runs to
        // where the ball will go and none of the base logic applies.
        if (caught->isThrowWide) {
            Add(m, catcher, Kind::Cover_To_Base_Full_Speed, targetPos, now);
        } else {
            const MBaseType base = caught->base;
            bool readied = false;
            if (kind == Kind::Base_Ready) {
                Add(m, catcher, Kind::Base_Ready_Throw, Utility::GetBasePos(base), now);
                readied = true;
            } else if (kind == Kind::Approching_Base) {
                // He is still on his way, so getting ready is reserved for the end of his approach
                // instead of cutting it short. With now at 12.0 and an approach ending at 12.4,
                // the ready pose starts at 12.4.
                m.ReserveFormationBehaviour(catcher, Kind::Base_Ready_Throw, Utility::GetBasePos(base), bEnd);
                readied = true;
            }
            // A receiver who is not at a real base gets ready where he stands, unless he had no
            // behaviour or was already a ready relay man.
            if (!IsRealBase(base)) {
                if (kind != Kind::None && kind != Kind::Relay_Ready) {
                    Add(m, catcher, Kind::Relay_Ready, catcher->FootStepPos(), now);
                }
            } else if (!readied && kind != Kind::Base_Hold_Ready) {
                // Reached only at a real base by a receiver who was neither ready, approaching nor
                // holding the runner there, so he has to run for it.
                Add(m, catcher, Kind::Cover_To_Base_Full_Speed, targetPos, now);
            }
        }
    }

    DPlayer* pitcher = Fielder(m, Role::ePP_P);
    if (pitcher && CurrentKind(m, pitcher) == Kind::Avoid_Throw_Ball_Ready) {
        // Only a throw to second makes the pitcher avoid the ball. Any other decision, or no throw
        // at all, releases him to stand where he is.
        const bool toSecond = thrown && thrown->targetBase == MBaseType::Base2;
        Add(m, pitcher, toSecond ? Kind::Avoid_Throw_Ball : Kind::Idle_Stand, pitcher->FootStepPos(), now);
    }
}

void FieldFormationEvents::OnThrowBallStart(DFieldFormationManager& m) {
    const float now = Now(m);
    const IDThrowManager* throwM = m.defense().THROW_MANAGER();
    const auto thrown = ThrowNow();
    DPlayer* thrower = throwM && throwM->SetupDone && thrown ? Fielder(m, thrown->thrower) : nullptr;
    if (thrower) {
        const Vector3 from = thrower->FootStepPos();
        MBaseType candidate = MBaseType::None;
        for (MBaseType base : RealBases) {
            // The target base keeps its owner, since the ball is on its way there.
            if (base == thrown->targetBase) continue;
            const DPlayer* owner = m.GetBaseOwner(base, false);
            const Vector3 at = Utility::GetBasePos(base);
            // The thrower takes over a base only if its owner is more than 2 units farther from it
            // than he is. With the thrower 9 units away, an owner at 12 loses it and one at 10.5
            // keeps it. A thrower who owns the base himself can never meet this test. If several
            // bases qualify, the last one in RealBases wins.
            if (owner && Vector3::Distance(owner->FootStepPos(), at) > Vector3::Distance(from, at) + 2.0f) {
                candidate = base;
            }
        }
        if (candidate != MBaseType::None) {
            DPlayer* owner = m.GetBaseOwner(candidate, false);
            // Read before the owner stands idle: a new behaviour clears his base's level.
            const Level level = m.GetBaseCoverLevel(candidate);
            Add(m, owner, Kind::Idle_Stand, owner->FootStepPos(), now);
            // The two men trade places in the ownership record: the thrower becomes first owner
            // and the old owner stays as second, so the base still has a reserve.
            m.SetBaseOwner(candidate, thrower);
            m.SetSecondaryBaseOwner(candidate, owner);
            // The thrower continues the cover the old owner was giving, one second from now so
            // that the throw comes first. At any other level he owns the base but is not sent to
            // it.
            if (level == Level::Fast || level == Level::On) {
                Add(m, thrower, Kind::Cover_To_Base, Utility::GetBasePos(candidate), now + 1.0f);
            } else if (level == Level::Near) {
                Add(m, thrower, Kind::Cover_Near_Base, Utility::GetBaseNearPos(candidate), now + 1.0f);
            }
        } else if (!thrown->isHold) {
            // With no base to take over, and unless the throw is a hold, the thrower returns to
            // standing one second after the throw's delay ends.
            m.ReserveFormationBehaviour(thrower, Kind::Idle_Stand, from, thrown->delayEndTime + 1.0f);
        }
    }
    const IDThrowCatchManager* tc = m.defense().THROW_CATCH_MANAGER();
    const auto caught = ThrowCatchNow();
    if (tc && tc->SetupDone && caught) {
        if (DPlayer* catcher = Fielder(m, caught->receiver)) {
            m.RemoveReserveFormationBehaviour(catcher, caught->catchAnimationStartTime, false);
        }
    }
}

// Turns a run to back up first base into waiting at its end point. Only the catcher and the right
// fielder are looked at, and only if they are on that run, so a second call does nothing to a man
// who is already waiting.
void FieldFormationEvents::BackupReadyStep(DFieldFormationManager& m) {
    for (Role role : {Role::ePP_C, Role::ePP_RF}) {
        DPlayer* p = Fielder(m, role);
        const DFieldFormationBehaviour* b = m.GetFormationBehaviour(p);
        if (b && b->actionType == Kind::Base_BackUp_1B) {
            // The end point is copied because Add gives this fielder a new behaviour, and the one
            // b refers to may not outlive that.
            const Vector3 at = b->endPos;
            Add(m, p, Kind::Base_BackUp_1B_Ready, at, Now(m));
        }
    }
}

void FieldFormationEvents::OnThrowBallAfter(DFieldFormationManager& m) {
    const IDThrowCatchManager* tc = m.defense().THROW_CATCH_MANAGER();
    const auto caught = ThrowCatchNow();
    // The relay man is released only when the ball is going to someone other than him and the
    // catch is not part of a rounding play. The backup step below runs in either case.
    if (tc && tc->SetupDone && caught && !caught->isRounding && caught->base != MBaseType::Relay) {
        DPlayer* relay = m.GetBaseOwner(MBaseType::Relay, false);
        if (relay && CurrentKind(m, relay) == Kind::Relay_Ready) {
            Add(m, relay, Kind::Idle_Stand, relay->FootStepPos(), Now(m));
        }
    }
    BackupReadyStep(m);
}

void FieldFormationEvents::OnThrowBallCatchMiss(DFieldFormationManager& m) {
    const auto caught = ThrowCatchNow();
    DPlayer* catcher = caught ? Fielder(m, caught->receiver) : nullptr;
    if (!catcher) return;
    const MBaseType own = m.GetOwnBase(catcher);
    // A receiver who is not the one going after the loose ball waits near his own base, two
    // seconds from now. If he is the chaser, the rest of the function finds a substitute for his
    // base.
    if (!Is(catcher, LooseBallPlayer(m))) {
        // He stays by his own base; one who owns none has nowhere to wait.
        if (own != MBaseType::None) {
            Add(m, catcher, Kind::Near_Base_Ready, Utility::GetBasePos(own), Now(m) + 2.0f);
        }
        return;
    }
    if (own == MBaseType::None) return;
    DPlayer* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vector3 at = Utility::GetBasePos(own);
    for (int role = 1; role <= 9; ++role) {
        DPlayer* f = Fielder(m, role);
        // Only a fielder without a base of his own may substitute, so that covering this one does
        // not leave another open. On equal distances the lower role number wins, because the
        // comparison below is strict.
        if (!f || m.GetOwnBase(f) != MBaseType::None) continue;
        const float d = Vector3::Distance(f->FootStepPos(), at);
        if (d < best) {
            best = d;
            nearest = f;
        }
    }
    if (!nearest) return;
    // His second ownership is dropped before he becomes first owner, so he is not counted as the
    // reserve for a base while he is committed to this one.
    m.RemoveFromSecondBase(nearest);
    m.SetBaseOwner(own, nearest);
    Add(m, nearest, Kind::Cover_Near_Base, Utility::GetBaseNearPos(own), Now(m));
}

void FieldFormationEvents::OnDefenderRunToBase(DFieldFormationManager& m) {
    const MBaseType base = RunToBaseBase();
    DPlayer* runner = Fielder(m, RunToBasePlayer());
    if (base == MBaseType::None || !runner) return;
    DPlayer* owner = m.GetBaseOwner(base, false);
    if (owner != runner) {
        if (owner) {
            // The level is read while the owner still has his old behaviour. It sets how he makes
            // way: a fast cover turns into a jog, one on or near the base into a walk, and
            // anything else means he simply stands.
            const Level level = m.GetBaseCoverLevel(base);
            const Vector3 clear = Utility::GetBaseClearPos(base);
            if (level == Level::Fast) {
                Add(m, owner, Kind::Jog_Near_Base, clear, Now(m));
            } else if (level == Level::On || level == Level::Near) {
                Add(m, owner, Kind::Walk_Near_Base, clear, Now(m));
            } else {
                Add(m, owner, Kind::Idle_Stand, owner->FootStepPos(), Now(m));
            }
        }
        m.SetBaseOwner(base, runner);
        // The displaced owner becomes the reserve. If the base had no owner, this clears the
        // second slot.
        m.SetSecondaryBaseOwner(base, owner);
    }
    // Runs even when the runner already owned first base, because the backup men must settle
    // whoever makes the play there.
    if (base == MBaseType::Base1) BackupReadyStep(m);
}

// ---- runners ----

void FieldFormationEvents::OnRunnerReachBase(DFieldFormationManager& m) {
    SetClearBase(m, m.ParameterBase);
    // ParameterBase is an input for a single event. Clearing it keeps a later event from acting on
    // an old base.
    m.ParameterBase = MBaseType::None;
}

// Moves an owner off the bag once his work there is over. It refuses while a hit or loose ball is
// still pending, when he is not on the base, when he holds the ball or when he is in an unfinished
// play. Otherwise he walks clear one second later.
bool FieldFormationEvents::SetClearBase(DFieldFormationManager& m, MBaseType base) {
    DPlayer* owner = m.GetBaseOwner(base, false);
    if (!owner) return false;
    const IDHitCatchManager* hit = HitCatch(m);
    if (hit && hit->IsPending()) return false;
    const IDLoseBallCatchManager* loose = LooseBall(m);
    if (m.GetBaseCoverLevel(base) != Level::On || (loose && loose->IsPending())) return false;
    if (m.defense().BallHavePlayer() == owner->DefenseRole() || InUnfinishedPlay(m, *owner)) return false;
    m.ReserveFormationBehaviour(owner, Kind::Walk_Near_Base, Utility::GetBaseClearPos(base), Now(m) + 1.0f);
    return true;
}

void FieldFormationEvents::OnRunnerStartToBase(DFieldFormationManager& m) {
    const MBaseType base = m.ParameterBase;
    // This flag is raised by the BaseDefenseFunction event; without it a runner's start changes no
    // cover.
    if (m.IsAdditionalDefenseSituation) {
        DPlayer* owner = m.GetBaseOwner(base, false);
        DPlayer* second = m.GetBaseOwner(base, true);
        // The second owner is asked only if the first cannot go, and the two swap only if the
        // second accepts. If both refuse, ownership stays as it was.
        if (!SetCoverNextBase(m, base, owner) && SetCoverNextBase(m, base, second)) {
            m.SetBaseOwner(base, second);
            m.SetSecondaryBaseOwner(base, owner);
        }
    }
    m.ParameterBase = MBaseType::None;
}

// Tries to send one fielder near the base and reports whether it is covered. An existing cover
// counts as success without a new behaviour, so the caller does not swap owners for a base that is
// already attended.
bool FieldFormationEvents::SetCoverNextBase(DFieldFormationManager& m, MBaseType base, DPlayer* f) {
    if (!f) return false;
    const Level level = m.GetBaseCoverLevel(base);
    if (level == Level::Fast || level == Level::On || level == Level::Near) return true;
    const DFieldFormationBehaviour* b = m.GetFormationBehaviour(f);
    const float now = Now(m);
    float start = now;
    switch (b ? b->actionType : Kind::None) {
        case Kind::None:
        case Kind::Look_Hit_Ball:
        case Kind::Idle_Stand:
        case Kind::Base_BackUp_1B:
        case Kind::Base_BackUp_1B_Ready:
        case Kind::Base_BackUp_HB:
        case Kind::Base_BackUp_HB_Ready:
        case Kind::Pitcher_1B_Cover_Try: start = now; break;
        case Kind::Look_Hit_Ball_Pitcher:
        case Kind::Dash_To_Ball:
        case Kind::Stop_Dash_To_Ball:
        case Kind::Hustle_To_Ball:
        case Kind::Hustle_To_Ball_Action:
        case Kind::Hustle_LineDrive_Pitcher:
        // A man still going for the ball finishes that first: with now at 7.5 and his run ending
        // at 8.2, the cover starts at 8.2. The pointer is valid in these cases, because a missing
        // behaviour was switched on as None.
        case Kind::Hustle_To_Texas_Fly_Ball: start = b->endTime; break;
        // Any kind not listed counts as a duty he cannot leave, so the caller has to try someone
        // else.
        default: return false;
    }
    if (base == MBaseType::Relay || m.defense().BallHavePlayer() == f->DefenseRole()) return false;
    const IDHitCatchManager* hit = HitCatch(m);
    if ((hit && hit->IsPending() && HitCatchPlayer(m) == f->DefenseRole()) || InUnfinishedPlay(m, *f)) return false;
    const IDLoseBallCatchManager* loose = LooseBall(m);
    if (loose && (loose->IsPending() || loose->OnJuggle()) && loose->CatchPlayer() == f->DefenseRole()) return false;
    Add(m, f, Kind::Cover_Near_Base, Utility::GetBaseNearPos(base), start);
    return true;
}

// ---- the end of a play ----

void FieldFormationEvents::OnInningEnd(DFieldFormationManager& m) {
    const float now = Now(m);
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool strikeOut = info && info->hitResult == HitResult::StrikeOut;
    const IDHitCatchManager* hit = HitCatch(m);
    const DHitCatchInfo* plan = hit ? hit->GetCatchInfo() : nullptr;
    // The catch plan decides when there is one; the manager's own flag is only the fallback.
    const bool toEnd = plan ? plan->IsToEndMotion : (hit && hit->IsToEndMotion());
    const IDTagManager* tag = m.defense().TAG_MANAGER();
    for (int role = 1; role <= 9; ++role) {
        DPlayer* p = Fielder(m, role);
        if (!p) continue;
        const float side = Utility::Is1BDugOut(p->isHomeTeam()) ? 1.0f : -1.0f;
        Vector3 target{side * 18.0f, 0.0f, -10.0f};
        if (p->DefenseRole() != Role::ePP_C) {
            const float t = Engine::Random::Range(0.0f, 1.0f);
            // Everyone but the catcher gets a random point on a short line, so the team does not
            // gather on one spot. Half way along it is x 27.5 and z 7.5, with x negated for the
            // other dugout.
            target = Vector3::Lerp({side * 25.0f, 0.0f, 5.0f}, {side * 30.0f, 0.0f, 10.0f}, t);
        }
        float start = p->goDugoutTime();
        // A time of zero or more is used as it is. A negative one means the start is worked out
        // here, and the later tests overwrite the earlier: half a second by default, 2.0 for the
        // pitcher on a strikeout, 1.0 or 1.5 after a hit catch, and 2.5 for a tagging player who
        // holds the ball.
        if (start < 0.0f) {
            start = now + 0.5f;
            if (strikeOut && p->DefenseRole() == Role::ePP_P) start = now + 2.0f;
            if (p->State == DEFENSE_STATE_TYPE::HitCatch) start = now + (toEnd ? 1.5f : 1.0f);
            if (tag && TagPlayer() == p->DefenseRole() && m.defense().BallHavePlayer() == p->DefenseRole()) {
                start = now + 2.5f;
            }
            // Nobody leaves before his EndMotionTime. With now at 30 and that time at 33, the
            // start is 33 and not 30.5.
            start = std::max(start, p->EndMotionTime);
        }
        Add(m, p, Kind::Go_Dugout, target, start);
    }
}

void FieldFormationEvents::OnOutfielderDivingMiss(DFieldFormationManager& m) {
    const float now = Now(m);
    const IDLoseBallCatchManager* loose = LooseBall(m);
    const Role chaser = LooseBallPlayer(m);
    const Role diver = HitCatchPlayer(m);
    for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        DPlayer* p = Fielder(m, role);
        if (!p || role == chaser || !loose) continue;
        // The diver needs time to get up, so his run starts later than those of the other
        // outfielders.
        const float s = now + (role == diver ? DDefine::DivingMissDelay : 0.0f);
        // The backup aims to be in place half a second before the ball is picked up. For a start
        // at 10 and a pickup at 13 he runs until 12.5. For a pickup at 10.3 the lower limit gives
        // 10.1, which keeps the running time positive.
        const float T = std::max(loose->CatchTime() - 0.5f, s + 0.1f);
        const Vector3 foot = p->FootStepPos();
        // The end point is as far as he can run in that time along the line to the pickup, so it
        // need not be the pickup point itself.
        const Vector3 at = foot + GroundDirection(foot, loose->CatchPosition()) * ((T - s) * p->Safe_Speed_By_Time(T - s));
        m.ReserveFormationBehaviour(p, Kind::Backup_OutField_Catch_Fail_Ball, at, s);
    }
    if (DPlayer* relay = m.GetBaseOwner(MBaseType::Relay, false)) {
        Add(m, relay, Kind::Move_To_Relay, relay->FootStepPos(), now);
    }
}

void FieldFormationEvents::OnSecondRelaySetup(DFieldFormationManager& m) {
    if (!m.defense().isAfterRewind()) return;
    DPlayer* R = m.GetBaseOwner(MBaseType::Relay, false);
    const IDHitCatchManager* hit = HitCatch(m);
    if (!R || !hit) return;
    const MBaseType relayTarget = F::GetRelayTarget();
    const Vector3 catchPos = hit->CatchPosition();
    const Vector3 best = F::BestRelayPos(relayTarget, catchPos);
    DPlayer* u = m.GetBaseOwner(MBaseType::Base1, false);
    DPlayer* v = m.GetBaseOwner(MBaseType::Base2, false);
    DPlayer* w = m.GetBaseOwner(MBaseType::Base3, false);

    // Every start is read before anyone is given a new behaviour.
    struct Give {
        DPlayer* p;
        Kind kind;
    };
    std::vector<Give> gives;
    auto nearer = [](const DPlayer* a, const DPlayer* b, Vector3 to) {
        return GroundDistance(a->FootStepPos(), to) < GroundDistance(b->FootStepPos(), to);
    };
    // Whichever of the two is nearer the best relay point takes the relay. If that is the baseman,
    // the usual relay man covers his base in exchange; if not, or on a tie, the baseman gets
    // nothing new. The recorded owners are not changed.
    auto relayOrSwap = [&](DPlayer* baseMan, Kind relayKind) {
        if (baseMan && nearer(baseMan, R, best)) {
            gives.push_back({baseMan, Kind::Second_Base_Cover_RELAY});
            gives.push_back({R, relayKind});
        } else {
            gives.push_back({R, Kind::Second_Base_Cover_RELAY});
        }
    };
    switch (HitCatchPlayer(m)) {
        case Role::ePP_RF: relayOrSwap(u, Kind::Second_Base_Cover_1B); break;
        case Role::ePP_LF: relayOrSwap(w, Kind::Second_Base_Cover_3B); break;
        case Role::ePP_CF:
            // On a throw home from centre field caught within 70 units of the origin, three men
            // rotate. The first baseman takes the relay, and the second baseman and the relay man
            // share second and first, with the one nearer second going there. A catch at 71 uses
            // the ordinary swap at second.
            if (relayTarget == MBaseType::BaseH && Ground(catchPos).magnitude() <= 70.0f) {
                if (u) gives.push_back({u, Kind::Second_Base_Cover_RELAY});
                const Vector3 second = Utility::GetBasePos(MBaseType::Base2);
                if (v && nearer(v, R, second)) {
                    gives.push_back({v, Kind::Second_Base_Cover_2B});
                    gives.push_back({R, Kind::Second_Base_Cover_1B});
                } else {
                    gives.push_back({R, Kind::Second_Base_Cover_2B});
                    if (v) gives.push_back({v, Kind::Second_Base_Cover_1B});
                }
            } else {
                relayOrSwap(v, Kind::Second_Base_Cover_2B);
            }
            break;
        default: return;
    }
    std::vector<float> starts;
    for (const Give& g : gives) starts.push_back(F::GetSecondPlayStartTime(m.GetFormationBehaviour(g.p)));
    for (std::size_t i = 0; i < gives.size(); ++i) {
        Add(m, gives[i].p, gives[i].kind, gives[i].p->FootStepPos(), starts[i]);
    }
}

void FieldFormationEvents::OnNotOut(DFieldFormationManager& m) {
    SetupToughCoverNeedBase(m);
    for (MBaseType base : CoverOrder) {
        // The catcher is treated as busy, so a base he owns passes to its second owner if it has
        // one.
        DPlayer* owner = ResolveOwner(m, base, Role::ePP_C);
        // First base is covered on every not-out: the batter runs there.
        if (owner && (base == MBaseType::Base1 || m.NeedToughBaseCover(base))) {
            Add(m, owner, Kind::Cover_Near_Base, Utility::GetBaseNearPos(base), Now(m));
        }
    }
    // Roles 1 and 2 are left out. The men just given a cover already have a behaviour, so only
    // those with nothing to do are set to stand.
    for (int role = 3; role <= 9; ++role) {
        DPlayer* p = Fielder(m, role);
        if (p && !m.GetFormationBehaviour(p)) Add(m, p, Kind::Idle_Stand, p->FootStepPos(), Now(m));
    }
}

// Picks the point an end act is aimed at. It is the base the front runner is heading for, unless
// that is the base of the play itself or no real base, when it is the mound. After a catch at
// first with the front runner going to third, the result is third.
Vector3 FieldFormationEvents::EndActTarget(MBaseType base) {
    if (!IsRealBase(base)) return Mound;
    const MBaseType next = RunnerAIFunc::GetFrontRunnerTargetBase();
    return IsRealBase(next) && next != base ? Utility::GetBasePos(next) : Mound;
}

void FieldFormationEvents::OnEventPlayer(DFieldFormationManager& m, Event event, DPlayer* p, MBaseType base,
                                         float startDelay) {
    if (!p) return;
    const float now = Now(m);
    if (event == Event::BackupStop) {
        m.AddLocalBeahviour(p, Kind::Stop_Dash_To_Ball, p->FootStepPos(), now);
    } else if (event == Event::Catch_Miss_CatchPlayer) {
        const IDLoseBallCatchManager* loose = LooseBall(m);
        const Vector3 at = loose ? loose->CatchPosition() : p->FootStepPos();
        Add(m, p, Kind::LoseBall_CatchAct, at, now + startDelay);
    }
    // The events above take effect at once, whatever this test says. The end acts below need a
    // player in an end motion, because they start at his EndMotionTime.
    if (!F::IsEndMotionPlay(*p)) return;
    const float start = p->EndMotionTime;
    switch (event) {
        case Event::Hit_Catch_End_Act:
            m.AddLocalBeahviour(p, Kind::Hit_Catch_End_Act,
                                Utility::IsInFielder(p->DefenseRole()) ? EndActTarget(base) : Vector3::zero, start);
            break;
        case Event::Throw_Catch_End_Act: m.AddLocalBeahviour(p, Kind::Throw_Catch_End_Act, EndActTarget(base), start); break;
        case Event::Tag_End_Act: m.AddLocalBeahviour(p, Kind::Tag_End_Act, Mound, start); break;
        case Event::LoseBall_Catch_End_Act: m.AddLocalBeahviour(p, Kind::LoseBall_Catch_End_Act, Mound, start); break;
        default: break;
    }
}

// ---- received behaviours and shifts ----

void FieldFormationEvents::Update_RecievedPacket(DFieldFormationManager& m, float curTime) {
    // The counterpart of the test in OnEvent: records are played by exactly those clients that
    // skip choosing behaviours themselves.
    if (m.IsFormationHost() || !m.Set_Behaviour_ByHost) return;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Records wait until the rewind is over, except in a steal, hold or wild pitch, when they may
    // be played without it.
    if (!m.defense().isAfterRewind() && !(info && info->StealOrHoldOrWildPitch)) return;
    std::vector<std::uint8_t> playedRoles;
    // Indexes, not iterators: playing a record may reach back into the formation.
    for (std::size_t i = 0; i < m.RecievedPacket.size(); ++i) {
        DFieldFormationRecieved& r = m.RecievedPacket[i];
        const EventFormationBehav rec = r.info();
        // Each role plays at most one record per call. If role 6 has records starting at 3.0 and
        // 3.2 and the time is 3.5, the first in the list plays now and the other on the next call.
        if (r.played() || std::find(playedRoles.begin(), playedRoles.end(), rec.defenseRole) != playedRoles.end()) {
            continue;
        }
        // A run to the ball plays as soon as it is seen, even if its start lies ahead; the other
        // kinds wait for their start time.
        const bool due = static_cast<Kind>(rec.actionType) == Kind::Hustle_To_Ball || rec.startTime <= curTime;
        if (!due) continue;
        // Marked before it is played, so that a call coming back here during the play does not
        // play it twice. The copy in rec stays valid even if the list changes meanwhile.
        r.SetPlayed(true);
        playedRoles.push_back(rec.defenseRole);
        m.PlayRecieveFormationBehav(rec);
    }
}

void FieldFormationEvents::OnFormationShift(DFieldFormationManager& m, const FormationData& formation,
                                            bool bHomerunFormation, IRunnerAI* runner1B, IRunnerAI* runner3B) {
    // Both flags are cleared first and raised again only if this shift puts the man on his bag, so
    // a flag from an earlier shift cannot make later events hold a runner.
    m.SetFormation1BOnBase(false);
    m.SetFormation3BOnBase(false);
    m.CurFormationShiftData = formation;
    // A home run formation places roles 1 to 6 only and leaves the outfielders where they are.
    const int last = bHomerunFormation ? 6 : 9;
    for (int role = 1; role <= last; ++role) {
        DPlayer* p = Fielder(m, role);
        if (!p) continue;
        Vector3 at = formation.position[static_cast<std::size_t>(role - 1)];
        if (role == static_cast<int>(Role::ePP_P)) at.y = 0.23f;  // on the mound
        if (role == static_cast<int>(Role::ePP_1B) && runner1B && formation.runner1B == 1) {
            // Only x and z come from the holding position; the height stays that of the normal
            // place.
            at.x = formation.positionFB.x;
            at.z = formation.positionFB.z;
            m.SetFormation1BOnBase(true);
        }
        if (role == static_cast<int>(Role::ePP_3B) && runner3B && formation.runner3B == 1) {
            at.x = formation.positionTB.x;
            at.z = formation.positionTB.z;
            m.SetFormation3BOnBase(true);
        }
        p->SetPosition(at);
        const Vector3 toHome = Ground(Vector3::zero - at);
        // Each fielder is turned towards the origin with height ignored, so he stays upright. One
        // standing exactly there has no direction to look in and keeps his rotation.
        if (toHome.magnitude() > 0.0f) p->SetRotation(Engine::Quaternion::LookRotation(toHome));
    }
}

}  // namespace Vesk::Mechanism
