/*
 * Gives the formation's event handlers one-line access to fielders, clock, current behaviours and
 * play records, looked up afresh on every call with nothing cached. Some readers go through the
 * manager passed in and its defence; the throw, run and tag readers go through
 * FormationQueries::Current(), which finds the formation manager from the hub instead. A missing
 * record comes back as null, nullopt, ePP_NONE or None, so callers test the result.
 * InUnfinishedPlay combines both routes.
 */
#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/hub/BoardReads.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/Instance.h"

#include <limits>
#include <optional>

// Small readers shared by the formation's event handlers.
namespace Vesk::Mechanism::FormationEvent {

using Kind = FIELD_FORMATION_BEHAVIOUR;
using Role = E_PLAYER_POSITION;

// The cast yields null both when the defence has no player for the role and when the player is not
// a DPlayer, so test the result before use.
inline DPlayer* Fielder(const DFieldFormationManager& m, Role role) {
    return dynamic_cast<DPlayer*>(m.defense().GetDPlayer(role));
}
// For callers that count through positions as numbers. The number is cast as it stands, so it has
// to be a valid position already.
inline DPlayer* Fielder(const DFieldFormationManager& m, int role) {
    return Fielder(m, static_cast<Role>(role));
}
inline float Now(const DFieldFormationManager& m) { return m.defense().CurTime(); }
inline bool Is(const DPlayer* p, Role role) { return p && p->DefenseRole() == role; }

// Kind::None stands for a fielder without a behaviour, which saves callers a null test before
// comparing kinds.
inline Kind CurrentKind(const DFieldFormationManager& m, const DPlayer* p) {
    const DFieldFormationBehaviour* b = m.GetFormationBehaviour(p);
    return b ? b->actionType : Kind::None;
}

// To add: a current behaviour with no parameter of its own.
inline void Add(DFieldFormationManager& m, DPlayer* p, Kind kind, Engine::Vector3 target, float start) {
    m.AddFormationBehaviour(p, kind, target, start, -1);
}

using BoardReads::HasRunner;

inline const IDHitCatchManager* HitCatch(const DFieldFormationManager& m) { return m.defense().HIT_CATCH_MANAGER(); }

// The batted-ball fielder; ePP_NONE without a catch record.
inline Role HitCatchPlayer(const DFieldFormationManager& m) {
    // HasRecord() is asked before CatchPlayer(), so the fielder is read only while a record backs
    // him.
    const IDHitCatchManager* hit = HitCatch(m);
    return hit && hit->HasRecord() ? hit->CatchPlayer() : Role::ePP_NONE;
}

inline const IDLoseBallCatchManager* LooseBall(const DFieldFormationManager& m) {
    return m.defense().LOSE_BALL_CATCH_MANAGER();
}
inline Role LooseBallPlayer(const DFieldFormationManager& m) {
    const IDLoseBallCatchManager* loose = LooseBall(m);
    // Unlike HitCatchPlayer, no record test comes first: with a manager present, its CatchPlayer()
    // is passed on unchanged.
    return loose ? loose->CatchPlayer() : Role::ePP_NONE;
}

// The hook is tested before the call because calling an empty std::function throws
// std::bad_function_call. The four readers below do the same.
inline std::optional<FormationQueries::Throw> ThrowNow() {
    const auto& q = FormationQueries::Current().throwInfo;
    return q ? q() : std::nullopt;
}
inline std::optional<FormationQueries::ThrowCatch> ThrowCatchNow() {
    const auto& q = FormationQueries::Current().throwCatch;
    return q ? q() : std::nullopt;
}
inline Role RunToBasePlayer() {
    const auto& q = FormationQueries::Current().runToBasePlayer;
    return q ? q() : Role::ePP_NONE;
}
inline MBaseType RunToBaseBase() {
    const auto& q = FormationQueries::Current().runToBaseBase;
    return q ? q() : MBaseType::None;
}
inline Role TagPlayer() {
    const auto& q = FormationQueries::Current().tagPlayer;
    return q ? q() : Role::ePP_NONE;
}

// The fielder is the thrower, the throw's receiver, the running fielder or the tagger of a play
// that is set up and not done.
inline bool InUnfinishedPlay(const DFieldFormationManager& m, const DPlayer& f) {
    // Whether a play is pending comes from the manager's own defence, while the thrower, runner
    // and tagger come from the queries. IsPending() is asked first because the bound run and tag
    // queries do not test it themselves.
    const DefenseManager& dm = m.defense();
    const Role role = f.DefenseRole();
    if (const IDThrowManager* t = dm.THROW_MANAGER(); t && t->IsPending()) {
        const auto info = ThrowNow();
        if (info && info->thrower == role) return true;
    }
    if (const IDThrowCatchManager* tc = dm.THROW_CATCH_MANAGER(); tc && tc->IsPending() && tc->Receiver() == role) {
        return true;
    }
    if (const IDRunToBaseManager* run = dm.RUN_TO_BASE_MANAGER(); run && run->IsPending() && RunToBasePlayer() == role) {
        return true;
    }
    if (const IDTagManager* tag = dm.TAG_MANAGER(); tag && tag->IsPending() && TagPlayer() == role) return true;
    return false;
}

// Home plate comes first, then back to first base (4, 3, 2, 1 as base numbers), so a loop that
// stops at its first match prefers the base furthest along the runner's way.
constexpr MBaseType CoverOrder[] = {MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1};

}  // namespace Vesk::Mechanism::FormationEvent
