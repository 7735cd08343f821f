/*
 * Steps the fielders through chains of behaviours on the defence clock. A new current behaviour
 * updates the cover level and on-base time of the base its fielder owns, and usually reserves one
 * follower, which a later Update makes current in turn. Each Update plays local behaviours,
 * promotes due reserves, plays pending current behaviours and then hands over to the received
 * ones. While the host drives the formation, other machines neither add nor reserve behaviours and
 * play the host's records instead. Ownership must be set before a cover behaviour is added,
 * because the chain looks up the fielder's base at that moment.
 */
#include "mechanism/formation/DFieldFormationManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/formation/DFieldFormationFunction.h"
#include "mechanism/formation/FieldFormationEvents.h"
#include "mechanism/formation/FormationActBuilder.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/BaseNumbers.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Kind = FIELD_FORMATION_BEHAVIOUR;
using Level = DEFENSE_BASE_COVER_LEVEL;

// Without a catch record the time is the largest float, so the std::min in ChainHustle falls back
// to its other operand.
float HitCatchTime(const DefenseManager& dm) {
    const IDHitCatchManager* hit = dm.HIT_CATCH_MANAGER();
    return hit && hit->HasRecord() ? hit->CatchTime() : std::numeric_limits<float>::max();
}

// A throw catch is set up and not done, and this fielder takes it.
bool IsPendingThrowCatcher(const DefenseManager& dm, const DPlayer& f) {
    const IDThrowCatchManager* tc = dm.THROW_CATCH_MANAGER();
    return tc && tc->IsPending() && tc->Receiver() == f.DefenseRole();
}

// A missing query or an empty answer counts as no run catch.
bool IsRunCatch() {
    const auto& query = FormationQueries::Current().throwCatch;
    const auto info = query ? query() : std::nullopt;
    return info && info->isRunCatch;
}

}  // namespace

// The maker is kept inside the returned factory and called once per manager built, so handlers are
// made per manager. If a given maker returns null, the event methods still work but forward
// nothing.
DefenseManager::Factory<IDFieldFormationManager> DFieldFormationManager::Factory(EventsMaker events) {
    return [events = std::move(events)](DefenseManager& owner) {
        auto made = std::make_unique<DFieldFormationManager>(owner);
        made->SetEvents(events ? events() : std::make_unique<FieldFormationEvents>());
        return std::unique_ptr<IDFieldFormationManager>(std::move(made));
    };
}

DFieldFormationManager::DFieldFormationManager(DefenseManager& owner)
    : dManager(owner), queries_(FormationQueries::Defense(owner)) {}

// Owners are held weakly, so a fielder who no longer exists reads as no owner. The plain pointer
// returned keeps nobody alive and is meant for immediate use.
DPlayer* DFieldFormationManager::Owner(const OwnerMap& map, MBaseType base) {
    const std::weak_ptr<DPlayer>* entry = map.find(base);
    return entry ? entry->lock().get() : nullptr;
}

DPlayer* DFieldFormationManager::GetBaseOwner(MBaseType base, bool bSecond) const {
    return Owner(bSecond ? SecondaryBaseOwner : CurBaseOwner, base);
}

// A null player clears the base. Apart from the relay point, a fielder's other bases are left
// alone, so one fielder can be entered for several bases at once.
void DFieldFormationManager::SetBaseOwner(MBaseType base, DPlayer* player) {
    if (base == MBaseType::None) return;
    // A fielder who takes a base gives up the relay point.
    if (player && base != MBaseType::Relay && Owner(CurBaseOwner, MBaseType::Relay) == player) {
        // This nested call has the relay as its base and no player, so it only erases the entry
        // and goes no deeper.
        SetBaseOwner(MBaseType::Relay, nullptr);
    }
    CurBaseOwner.erase(base);
    if (player) CurBaseOwner.set(base, player->weak_from_this());
}

void DFieldFormationManager::SetSecondaryBaseOwner(MBaseType base, DPlayer* player) {
    if (base == MBaseType::None) return;
    SecondaryBaseOwner.erase(base);
    if (player) SecondaryBaseOwner.set(base, player->weak_from_this());
}

MBaseType DFieldFormationManager::GetOwnBase(const DPlayer* player) const {
    MBaseType own = MBaseType::None;
    if (!player) return own;
    // The first matching entry in walk order wins when the fielder owns several bases. An owner
    // who is gone locks to null and cannot match, since the player is known to be non-null.
    CurBaseOwner.ForEach([&](MBaseType base, const std::weak_ptr<DPlayer>& owner) {
        if (own == MBaseType::None && owner.lock().get() == player) own = base;
    });
    return own;
}

MBaseType DFieldFormationManager::GetSecondrayOwnBase(const DPlayer* player) const {
    MBaseType own = MBaseType::None;
    if (!player) return own;
    SecondaryBaseOwner.ForEach([&](MBaseType base, const std::weak_ptr<DPlayer>& owner) {
        if (owner.lock().get() == player) own = base;
    });
    return own;
}

void DFieldFormationManager::RemoveFromSecondBase(const DPlayer* player) {
    if (!player) return;
    MBaseType found = MBaseType::None;
    CurBaseOwner.ForEach([&](MBaseType base, const std::weak_ptr<DPlayer>&) {
        if (found == MBaseType::None && Owner(SecondaryBaseOwner, base) == player) found = base;
    });
    if (found != MBaseType::None) SecondaryBaseOwner.erase(found);
}

void DFieldFormationManager::RecheckBaseOwner(const DFieldFormationBehaviour& behaviour) {
    if (behaviour.actionType != Kind::Cover_To_Base && behaviour.actionType != Kind::Cover_To_Base_Full_Speed &&
        behaviour.actionType != Kind::Cover_Near_Base) {
        return;
    }
    DPlayer* player = behaviour.Player();
    if (!player) return;
    MBaseType nearest = MBaseType::None;
    float best = std::numeric_limits<float>::max();
    for (MBaseType base : RealBases) {
        const float d = Vector3::Distance(Utility::GetBasePos(base), behaviour.endPos);
        // The strict comparison gives a tie to the base listed earlier in RealBases.
        if (d < best) {
            best = d;
            nearest = base;
        }
    }
    SetBaseOwner(nearest, player);
    SetSecondaryBaseOwner(nearest, nullptr);
}

void DFieldFormationManager::SetBaseCoverLevel(MBaseType targetBase, Level level) {
    if (targetBase == MBaseType::None) return;
    // Level None is stored as the absence of an entry, which GetBaseCoverLevel reads back as None.
    if (level == Level::None) {
        BaseCoverLevel.erase(targetBase);
    } else {
        BaseCoverLevel.set(targetBase, level);
    }
}

Level DFieldFormationManager::GetBaseCoverLevel(MBaseType targetBase) const {
    const Level* level = BaseCoverLevel.find(targetBase);
    return level ? *level : Level::None;
}

void DFieldFormationManager::SetOnBaseTime(MBaseType base, float time) {
    if (base != MBaseType::None) OnBaseTime.set(base, time);
}

float DFieldFormationManager::GetOnBaseTime(MBaseType base) const {
    const float* time = OnBaseTime.find(base);
    return time ? *time : std::numeric_limits<float>::max();
}

void DFieldFormationManager::SetNeedToughBaseCover(MBaseType base) {
    if (base != MBaseType::None) needToughBaseCover_.set(base, true);
}

bool DFieldFormationManager::NeedToughBaseCover(MBaseType base) const { return needToughBaseCover_.contains(base); }

// Behaviours are filed under the fielding role, not the player object, so two objects with the
// same role would share one entry.
DFieldFormationBehaviour* DFieldFormationManager::Find(const BehaviourMap& map, const DPlayer* player) {
    if (!player) return nullptr;
    const auto* entry = map.find(player->DefenseRole());
    return entry ? entry->get() : nullptr;
}

DFieldFormationBehaviour* DFieldFormationManager::GetFormationBehaviour(const DPlayer* player) const {
    return Find(PlayerBehaviour, player);
}
std::optional<FormationStep> DFieldFormationManager::CurrentBehaviourOf(const DPlayer* player) const {
    const DFieldFormationBehaviour* behaviour = GetFormationBehaviour(player);
    if (!behaviour) return std::nullopt;
    return FormationStep{behaviour->actionType, behaviour->endPos};
}
DFieldFormationBehaviour* DFieldFormationManager::GetLocalFormationBehaviour(const DPlayer* player) const {
    return Find(LocalPlayerBehaviour, player);
}
DFieldFormationBehaviour* DFieldFormationManager::GetReserveFormationBehaviour(const DPlayer* player) const {
    return Find(ReservePlayerBehaviour, player);
}

// Replaces whatever the fielder is doing and cancels what he had reserved; Kind::None only clears
// both. The call does nothing on a machine that follows the host.
void DFieldFormationManager::AddFormationBehaviour(DPlayer* player, Kind action, Vector3 target, float startTime,
                                                   int parameter) {
    if (HostForbids() || !player) return;
    const E_PLAYER_POSITION role = player->DefenseRole();
    PlayerBehaviour.erase(role);
    ReservePlayerBehaviour.erase(role);
    if (action == Kind::None) return;
    auto made = std::make_unique<DFieldFormationBehaviour>(player, action, target, startTime, parameter);
    // The reference stays good after the move below, because the map takes over the pointer and
    // the behaviour itself does not move.
    DFieldFormationBehaviour& behaviour = *made;
    PlayerBehaviour.set(role, std::move(made));
    // The old reserve is already gone here, so the followers these two calls set up are not wiped
    // by the erase above.
    OnAfterBehavSetup(behaviour);
    OnSecondCoverSetup(behaviour);
}

// Each fielder has a single reserve slot, so a new reserve replaces the previous one and
// Kind::None empties it. The current behaviour is not touched.
void DFieldFormationManager::ReserveFormationBehaviour(DPlayer* player, Kind action, Vector3 target,
                                                       float startTime) {
    if (HostForbids() || !player) return;
    const E_PLAYER_POSITION role = player->DefenseRole();
    ReservePlayerBehaviour.erase(role);
    if (action == Kind::None) return;
    ReservePlayerBehaviour.set(role, std::make_unique<DFieldFormationBehaviour>(player, action, target, startTime, -1));
}

// Local behaviours skip the host check, so they can be added on a machine that follows the host.
// Here Kind::None is ignored rather than clearing the entry.
void DFieldFormationManager::AddLocalBeahviour(DPlayer* player, Kind action, Vector3 target, float startTime) {
    if (action == Kind::None || !player) return;
    LocalPlayerBehaviour.set(player->DefenseRole(),
                             std::make_unique<DFieldFormationBehaviour>(player, action, target, startTime, -1));
}

// Limits how late the reserve may still be promoted. With a start of 3.0, a cut at 2.0 erases it
// at once, while a cut at 4.0 keeps it for an Update that falls after 3.0 and before 4.0. The
// reserve is fetched only after the Update, which may have replaced it with a follower.
void DFieldFormationManager::RemoveReserveFormationBehaviour(DPlayer* player, float fTime, bool noUpdate) {
    if (HostForbids() || !player) return;
    // A reserve already due still gets its turn before the cut.
    if (!noUpdate) Update(dManager.CurTime(), player);
    DFieldFormationBehaviour* reserve = GetReserveFormationBehaviour(player);
    if (!reserve) return;
    reserve->NeverPlayAfter = fTime;
    if (fTime < reserve->startTime) ReservePlayerBehaviour.erase(player->DefenseRole());
}

void DFieldFormationManager::RemoveReserveCatchEndBehaviour(DPlayer* player) {
    DFieldFormationBehaviour* local = GetLocalFormationBehaviour(player);
    // Only end-of-play acts are cancelled, and by clearing the play flag; the entry itself stays
    // in the map.
    if (local && IsEndAct(local->actionType)) local->needPlayAction = false;
}

void DFieldFormationManager::RemoveReserveCatchEndBehaviour(IDefensePlayer* player) {
    // A null pointer or another kind of defence player casts to null, which the overload treats as
    // having no local behaviour.
    RemoveReserveCatchEndBehaviour(dynamic_cast<DPlayer*>(player));
}

void DFieldFormationManager::Update(float CurTime, const DPlayer* thisPlayerOnly) {
    PlayAct_Local(CurTime);
    if (IsFormationHost() || !Set_Behaviour_ByHost) {
        struct Due {
            DFieldFormationBehaviour copy;
            E_PLAYER_POSITION role;
            bool promote;
        };
        // Holds copies, because promoting a reserve destroys the stored behaviour before its data
        // would otherwise be read.
        std::vector<Due> due;
        ReservePlayerBehaviour.ForEach([&](E_PLAYER_POSITION role, const std::unique_ptr<DFieldFormationBehaviour>& r) {
            if (thisPlayerOnly && role != thisPlayerOnly->DefenseRole()) return;
            // A reserve past its limit is collected too, but only to be removed. With a start of
            // 3.0 and a limit of 4.0, an Update at 3.5 promotes it, while a first Update at 4.2
            // drops it.
            if (r->startTime < CurTime) due.push_back({*r, role, CurTime < r->NeverPlayAfter});
        });
        // Collected first: promotion changes the maps being walked.
        for (const Due& d : due) {
            if (!d.promote) continue;
            // The reserve's own start time is passed on instead of CurTime, so the behaviour is
            // timed from its planned moment and not from the step that noticed it. A follower
            // reserved here waits for a later Update, as the due list is already fixed.
            AddFormationBehaviour(d.copy.Player(), d.copy.actionType, d.copy.endPos, d.copy.startTime, -1);
        }
        // Clears reserves that came too late. A promoted one has already left its slot, which may
        // now hold its follower: after Approching_Base is promoted the slot can hold Base_Ready,
        // and the comparison of kinds keeps that one.
        for (const Due& d : due) {
            const auto* still = ReservePlayerBehaviour.find(d.role);
            if (still && (*still)->actionType == d.copy.actionType) ReservePlayerBehaviour.erase(d.role);
        }
    }
    // Runs after promotion, so a behaviour promoted in this step is also played in it.
    PlayAct(CurTime);
    Update_RecievedPacket(CurTime);
}

template <class Build>
void DFieldFormationManager::PlayAll(BehaviourMap& map, Build&& build) {
    std::vector<E_PLAYER_POSITION> roles;
    map.ForEach([&](E_PLAYER_POSITION role, const std::unique_ptr<DFieldFormationBehaviour>& b) {
        if (b->needPlayAction) roles.push_back(role);
    });
    // Building acts may reach back into the formation; each behaviour is looked up again.
    for (E_PLAYER_POSITION role : roles) {
        auto* entry = map.find(role);
        if (entry && (*entry)->needPlayAction) build(**entry);
    }
}

void DFieldFormationManager::PlayAct(float /*CurTime*/) {
    const bool host = IsFormationHost();
    // On a machine that follows the host the play flags stay set; its fielders move through
    // PlayRecieveFormationBehav instead.
    if (!host && Set_Behaviour_ByHost) return;
    PlayAll(PlayerBehaviour, [&](DFieldFormationBehaviour& b) {
        if (host && Set_Behaviour_ByHost) {
            if (const CallBackManager* callbacks = Instance::CALLBACK_MANAGER()) {
                callbacks->OnSend_N_MATCH_FORMATION_BEHAV(b);
            }
        }
        // Cleared before the act is built, so a nested call that reaches PlayAct again does not
        // play this behaviour twice.
        b.needPlayAction = false;
        FormationActBuilder::FieldFormationAct(&b);
    });
}

void DFieldFormationManager::PlayAct_Local(float CurTime) {
    PlayAll(LocalPlayerBehaviour, [&](DFieldFormationBehaviour& b) {
        if (IsEndAct(b.actionType)) {
            // An end act keeps its flag until its start time is reached. Other local behaviours
            // ignore the start time and play at the next step.
            if (CurTime < b.startTime) return;
            const DPlayer* p = b.Player();
            // An end act gets one try: if the fielder still has a motion in progress at that
            // moment, it is dropped and not retried.
            b.needPlayAction = false;
            if (p && DFieldFormationFunction::IsEndMotionPlay(*p)) FormationActBuilder::FieldFormationAct(&b);
            return;
        }
        b.needPlayAction = false;
        FormationActBuilder::FieldFormationAct(&b);
    });
}

void DFieldFormationManager::ReCalcCurTime(float CurTime) {
    PlayerBehaviour.ForEach([&](E_PLAYER_POSITION, std::unique_ptr<DFieldFormationBehaviour>& b) {
        b->startTime -= CurTime;
        b->endTime -= CurTime;
    });
    ReservePlayerBehaviour.ForEach(
        [&](E_PLAYER_POSITION, std::unique_ptr<DFieldFormationBehaviour>& b) { b->startTime -= CurTime; });
    LocalPlayerBehaviour.ForEach(
        [&](E_PLAYER_POSITION, std::unique_ptr<DFieldFormationBehaviour>& b) { b->startTime -= CurTime; });
}

// True when the fielder owns the relay point and the recorded catcher of the hit is not an
// infielder. Without a record the question is put for ePP_NONE.
bool DFieldFormationManager::IsRelayCase(const DPlayer& f) const {
    if (GetBaseOwner(MBaseType::Relay) != &f) return false;
    const IDHitCatchManager* hit = dManager.HIT_CATCH_MANAGER();
    const E_PLAYER_POSITION catcher = hit && hit->HasRecord() ? hit->CatchPlayer() : E_PLAYER_POSITION::ePP_NONE;
    return !Utility::IsInFielder(catcher);
}

// Decides what follows a hustle. Normally the fielder stands idle a while after arriving, so an
// end time of 3.5 with a delay of 2.0 gives an idle start of 5.5. In the relay case nothing is
// reserved, and the next step is left to the Second_Relay_Setup event.
void DFieldFormationManager::ChainHustle(const DFieldFormationBehaviour& b, DPlayer& f, float idleDelay,
                                         bool capAtTwo) {
    if (!IsRelayCase(f)) {
        ReserveFormationBehaviour(&f, Kind::Idle_Stand, b.endPos, b.endTime + idleDelay);
        return;
    }
    // Takes the earlier of the hustle's end and two seconds before the catch. With an end of 3.5
    // and a catch at 4.8 this gives 2.8, and capAtTwo lowers it to 2.0. Without a catch record 3.5
    // stands.
    float delay = std::min(b.endTime, HitCatchTime(dManager) - 2.0f);
    if (capAtTwo) delay = std::min(delay, 2.0f);
    DInvokeManager::Invoke("OnSecondRelaySetup", [this] { OnSecondRelaySetup(); }, delay);
}

// Reserves the follower of a new current behaviour and records how far the cover has come. A
// normal cover runs from Cover_To_Base through Approching_Base to Base_Ready, one link per
// promotion.
void DFieldFormationManager::OnAfterBehavSetup(DFieldFormationBehaviour& b) {
    DPlayer* f = b.Player();
    if (!f) return;
    const MBaseType own = GetOwnBase(f);
    // Any new behaviour first withdraws the cover level of the fielder's base, so a fielder sent
    // elsewhere no longer counts as covering. The cover cases below set it again. A fielder
    // without a base passes None, which is ignored.
    SetBaseCoverLevel(own, Level::None);
    const Vector3 foot = f->FootStepPos();
    auto reserve = [&](Kind kind, Vector3 at, float time) { ReserveFormationBehaviour(f, kind, at, time); };
    auto cover = [&](Level level, bool withTime) {
        SetBaseCoverLevel(own, level);
        if (withTime) SetOnBaseTime(own, b.endTime);
    };
    switch (b.actionType) {
        case Kind::Look_Hit_Ball_Pitcher:
        case Kind::Hustle_LineDrive_Pitcher:
            if (IsRelayCase(*f)) reserve(Kind::Move_To_Relay, foot, b.startTime + 1.0f);
            // Stands in only when the line above reserved no relay move.
            if (!GetReserveFormationBehaviour(f)) reserve(Kind::Idle_Stand, b.endPos, b.endTime);
            break;
        case Kind::Pitcher_1B_Cover_Try:
        case Kind::Avoid_Throw_Ball:
            reserve(Kind::Idle_Stand, b.endPos, b.endTime);
            break;
        case Kind::Dash_To_Ball: {
            const BallPhysics* ball = dManager.Ball();
            float stop = 0.0f;
            if (ball) {
                // The stop time comes from the ball's travel over the ground distance from the
                // origin to the end point, not from the fielder's run. A result of zero or less
                // falls back to the ball's LiveTime. With no ball the time stays 0, so the reserve
                // is due as soon as the clock is past zero.
                stop = ball->Calc_Distance_Time(Vector3::Distance(Vector3::zero, {b.endPos.x, 0.0f, b.endPos.z}));
                if (stop <= 0.0f) stop = ball->LiveTime;
            }
            reserve(Kind::Stop_Dash_To_Ball, b.endPos, stop);
            break;
        }
        case Kind::Stop_Dash_To_Ball:
            if (IsRelayCase(*f)) {
                reserve(Kind::Move_To_Relay, foot, b.startTime + 1.0f);
            } else if (!GetReserveFormationBehaviour(f)) {
                reserve(Kind::Idle_Stand, b.endPos, b.startTime + 1.0f);
            }
            break;
        case Kind::Cover_To_Base:
            // Aims at the owned base and not at b.endPos, so the fielder must already own the base
            // when this behaviour is added.
            reserve(Kind::Approching_Base, Utility::GetBasePos(own), b.endTime);
            SetBaseCoverLevel(own, Level::Fast);
            // Arrival includes the approach that still follows; when Approching_Base becomes
            // current, its own end time replaces this estimate.
            SetOnBaseTime(own, b.endTime + DDefine::Approching_Base_Time);
            break;
        case Kind::Cover_To_Base_Full_Speed: {
            // A fielder about to take a throw at the base gets the throw stance, unless the catch
            // is to be made on the run.
            const bool waitForThrow = IsPendingThrowCatcher(dManager, *f) && !IsRunCatch();
            reserve(waitForThrow ? Kind::Base_Ready_Throw : Kind::Base_Ready, b.endPos, b.endTime);
            cover(Level::Fast, true);
            break;
        }
        case Kind::Approching_Base:
            // The receiver of a pending throw gets no follower here, so no Base_Ready is queued to
            // replace his approach.
            if (!IsPendingThrowCatcher(dManager, *f)) reserve(Kind::Base_Ready, b.endPos, b.endTime);
            cover(Level::None, true);
            break;
        case Kind::Cover_Near_Base:
            reserve(Kind::Near_Base_Ready, b.endPos, b.endTime);
            cover(Level::Fast, true);
            break;
        case Kind::Jog_Near_Base:
            reserve(Kind::Near_Base_Ready, b.endPos, b.endTime);
            cover(Level::Slow, true);
            break;
        case Kind::Base_Ready:
        case Kind::Base_Ready_Throw:
        case Kind::Base_Hold_Ready:
            // The fielder has arrived, so the on-base time recorded during the run is left as it
            // is.
            cover(Level::On, false);
            break;
        case Kind::Near_Base_Ready:
            cover(Level::Near, false);
            break;
        case Kind::Move_To_Relay:
            reserve(Kind::Relay_Ready, b.endPos, b.endTime);
            cover(Level::Fast, true);
            break;
        case Kind::Move_To_Defense_Position:
            reserve(Kind::Ready_Defense_Position, b.endPos, b.endTime);
            break;
        case Kind::Hustle_To_Ball:
            ChainHustle(b, *f, 2.0f, true);
            break;
        case Kind::Hustle_To_Ball_Action:
            ChainHustle(b, *f, 2.0f, false);
            break;
        case Kind::Hustle_To_Texas_Fly_Ball:
            ChainHustle(b, *f, 1.0f, false);
            break;
        case Kind::Base_BackUp_1B:
            if (!GetReserveFormationBehaviour(f)) reserve(Kind::Base_BackUp_1B_Ready, b.endPos, b.endTime);
            break;
        case Kind::Base_BackUp_HB:
            if (!GetReserveFormationBehaviour(f)) reserve(Kind::Base_BackUp_HB_Ready, b.endPos, b.endTime);
            break;
        case Kind::LoseBall_CatchAct:
            if (const IDLoseBallCatchManager* loose = dManager.LOSE_BALL_CATCH_MANAGER()) {
                // The end is set to the loose ball's catch time, replacing the one the behaviour
                // was built with.
                b.endTime = loose->CatchTime();
            }
            break;
        case Kind::Backup_OutField_Catch_Fail_Ball:
            reserve(Kind::Stop_Dash_To_Ball, b.endPos, b.endTime);
            break;
        default:
            break;
    }
}

// Turns a second-cover behaviour into ownership plus a reserved move. The base is taken now, so
// when the reserve is promoted OnAfterBehavSetup finds it as the fielder's own and records the
// cover level there.
void DFieldFormationManager::OnSecondCoverSetup(const DFieldFormationBehaviour& b) {
    DPlayer* f = b.Player();
    if (!f) return;
    MBaseType base = MBaseType::None;
    switch (b.actionType) {
        case Kind::Second_Base_Cover_1B: base = MBaseType::Base1; break;
        case Kind::Second_Base_Cover_2B: base = MBaseType::Base2; break;
        case Kind::Second_Base_Cover_3B: base = MBaseType::Base3; break;
        case Kind::Second_Base_Cover_HB: base = MBaseType::BaseH; break;
        case Kind::Second_Base_Cover_RELAY:
            SetBaseOwner(MBaseType::Relay, f);
            ReserveFormationBehaviour(f, Kind::Move_To_Relay, f->FootStepPos(), b.startTime);
            return;
        default:
            return;
    }
    SetBaseOwner(base, f);
    // While a machine follows the host this reserve is refused, and only the ownership above takes
    // effect.
    ReserveFormationBehaviour(f, Kind::Cover_Near_Base, Utility::GetBaseNearPos(base), b.startTime);
}

bool DFieldFormationManager::IsFormationHost() const { return dManager.IsFormationHost(); }

// Owners and waiting records survive unless their flags ask for clearing, while behaviours, cover
// levels and on-base times always go.
void DFieldFormationManager::Reset(bool ResetBaseOwner, bool ResetRecivedPacket) {
    if (ResetBaseOwner) {
        CurBaseOwner.clear();
        SecondaryBaseOwner.clear();
    }
    needToughBaseCover_.clear();
    PlayerBehaviour.clear();
    ReservePlayerBehaviour.clear();
    LocalPlayerBehaviour.clear();
    OnBaseTime.clear();
    BaseCoverLevel.clear();
    if (ResetRecivedPacket) RecievedPacket.clear();
    ParameterBase = MBaseType::None;
    CurEvent = FIELD_FORMATION_EVENT::None;
    // Host control ends with a reset, so it has to be switched on again through
    // SetFieldFormation_ByHost.
    Set_Behaviour_ByHost = false;
    IsAdditionalDefenseSituation = false;
}

void DFieldFormationManager::OnEvent(int formationEvent) {
    // Stored before the handler runs, so the handler can read the current event. OnEventPlayer
    // passes its event on without changing this value.
    CurEvent = static_cast<FIELD_FORMATION_EVENT>(formationEvent);
    if (events_) events_->OnEvent(*this, CurEvent);
}

void DFieldFormationManager::OnEventPlayer(FIELD_FORMATION_EVENT event, DPlayer* p, MBaseType base,
                                           float startDelay) {
    if (events_) events_->OnEventPlayer(*this, event, p, base, startDelay);
}

void DFieldFormationManager::OnFormationShift(const FormationData& formation, bool bHomerunFormation,
                                              IRunnerAI* runner1B, IRunnerAI* runner3B) {
    if (events_) events_->OnFormationShift(*this, formation, bHomerunFormation, runner1B, runner3B);
}

void DFieldFormationManager::Update_RecievedPacket(float CurTime) {
    if (events_) events_->Update_RecievedPacket(*this, CurTime);
}

void DFieldFormationManager::RecieveFormationBehaviour(const EventFormationBehav& record) {
    const std::string what = Text::Format("role {0}, kind {1}", record.defenseRole, record.actionType);
    if (!record.IsValid()) {
        Engine::Debug::LogError("[FORMATION] received behaviour dropped, bad record (" + what + ")");
        return;
    }
    // The host decides its own formation; a behaviour sent to it would move its fielders twice.
    if (IsFormationHost()) {
        Engine::Debug::LogError("[FORMATION] received behaviour dropped on the formation host (" + what + ")");
        return;
    }
    // The record only joins the queue here; Update later reaches it through Update_RecievedPacket.
    PushRecievedPacket(record);
}

// The validity check is repeated because PushRecievedPacket and this method can be called without
// passing RecieveFormationBehaviour.
void DFieldFormationManager::PlayRecieveFormationBehav(const EventFormationBehav& record) {
    DPlayer* p = dynamic_cast<DPlayer*>(dManager.GetDPlayer(static_cast<E_PLAYER_POSITION>(record.defenseRole)));
    if (!p || !record.IsValid()) return;
    DFieldFormationBehaviour b(p, static_cast<Kind>(record.actionType), {record.posX, 0.0f, record.posZ},
                               record.startTime, 0);
    // The host's timing and end point win; motion variants stay the local choice.
    b.startTime = record.startTime;
    b.endTime = record.endTime;
    b.endPos = {record.posX, 0.0f, record.posZ};
    // Ownership is brought in line before the act is built, so the act can already see who holds
    // the base.
    RecheckBaseOwner(b);
    OnSecondCoverSetup(b);
    // The behaviour is a local variable, so the pointer is good only for the duration of this
    // call.
    FormationActBuilder::FieldFormationAct(&b);
}

}  // namespace Vesk::Mechanism
