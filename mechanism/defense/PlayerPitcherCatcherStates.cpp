/*
 * Turns animator state callbacks into the events of a pitch and carries the animation's root
 * motion onto the actor's model. Constructors fill tables of state hashes with AddHash, and the
 * enter, exit and move callbacks compare the current state's full path hash with them to pick an
 * event or decide on movement. The timed behaviours arm a timer and note the fielder's play key on
 * entry, and their updates raise an event only while that key still matches and the game isn't
 * running too fast. Entry therefore has to come before update, since it resets what update reads.
 */
#include "mechanism/defense/PlayerPitcherCatcherStates.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorAnimation.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/AnimatorEvent.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>

namespace Vesk::Mechanism {

namespace {

using Ev = AnimatorEvent::Type;

// The event carries only its type, so a listener can't learn from it which actor or state raised
// it.
void Raise(Ev type) { ActorAnimation::AnimEvent().OnEvent(type); }

// The comparison is strict: a time scale exactly at the standard still counts as normal speed.
bool TooFast() { return Engine::Time::timeScale() > DDefine::Too_Fast_Timescale_Standard; }

// Read at every step of a blocking catch: by the hashes, not by hashing the names each time.
constexpr int BHit = Engine::Animator::StringToHash("bHit");
constexpr int BCatcherCatchEnd = Engine::Animator::StringToHash("bCatcherCatchEnd");

template <size_t N>
bool Contains(const std::array<int, N>& hashes, int hash) {
    return std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
}

// The model takes the root position (and rotation); the animator's own object without a model.
void TakeRoot(const Actor* actor, Engine::Animator& animator, bool rotation) {
    // No actor, no model and an invalid model all end up as null here, so one test below covers
    // the three cases.
    ActorObject* m = actor && actor->model && actor->model->isValid() ? actor->model.get() : nullptr;
    if (!m) {
        animator.transform()->SetPosition(animator.rootPosition());
        return;
    }
    // Without the rotation flag the model keeps the facing it already has and only its position
    // follows the animation.
    if (rotation) m->SetRotation(animator.rootRotation());
    m->SetPosition(animator.rootPosition());
}

}  // namespace

// Gives null for a null actor, so callers need a single check on the result before using the
// fielder.
DPlayer* FielderOf(const Actor* actor) { return actor ? actor->fielder() : nullptr; }

PlayerPitcherStateThrow::PlayerPitcherStateThrow() : PlayerStateMachineBase("DEFENDER.PITCHER.P_THROW") {
    const char* throws[] = {"P_throw_1", "P_throw_2", "P_homerun_derby_throw", "P_L_homerun_derby_throw"};
    // The loop is bounded by the table, not by the name list, so the list needs at least as many
    // names as the table has slots.
    for (size_t i = 0; i < m_nMotionThrow.size(); ++i) m_nMotionThrow[i] = AddHash(throws[i], true);
    m_nMotionThrowEnd = AddHash("P_throw_end", true);
    m_nMotionThrowEndHR = AddHash("P_homerun_derby_throw_end", true);
    m_nMotionThrowEndHR_L = AddHash("P_L_homerun_derby_throw_end", true);
}

bool PlayerPitcherStateThrow::IsDelivery(int hash) const { return Contains(m_nMotionThrow, hash); }

void PlayerPitcherStateThrow::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) {
    if (!_actor) return;
    // Cleared on every entry; otherwise one rewound end would keep OnStateMove from moving the
    // model in later states.
    m_bAdjustPosition = false;
    const int hash = info.fullPathHash;
    if (IsDelivery(hash)) {
        Raise(Ev::ThrowStart);
    } else if (hash == m_nMotionThrowEnd || hash == m_nMotionThrowEndHR || hash == m_nMotionThrowEndHR_L) {
        // A rewound end raises neither event. It sets the flag that makes OnStateMove leave the
        // model where it stands.
        if (animator.GetBool("PRewind")) {
            m_bAdjustPosition = true;
        } else {
            // Listeners get the release first and the catcher's cue second, both within this one
            // entry.
            Raise(Ev::Throw);
            Raise(Ev::CatcherCatchReady);
        }
    }
    // Records the state entered last. OnStateMove compares against it, so a state that has been
    // superseded no longer moves the model.
    if (_actor->IKStateMachineHash != info.shortNameHash) _actor->IKStateMachineHash = info.shortNameHash;
}

// Leaving a delivery raises ThrowEnd whatever state follows, so a delivery cut short raises it as
// well as one that runs into its end state.
void PlayerPitcherStateThrow::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) {
    if (IsDelivery(info.fullPathHash)) Raise(Ev::ThrowEnd);
}

void PlayerPitcherStateThrow::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info,
                                          int layerIndex) {
    // While two states blend, neither applies root motion here; the model waits until the
    // transition is over.
    if (!_actor || animator.IsInTransition(layerIndex) || _actor->IKStateMachineHash != info.shortNameHash) return;
    ActorObject* m = _actor->model && _actor->model->isValid() ? _actor->model.get() : nullptr;
    if (!m) {
        animator.transform()->SetPosition(animator.rootPosition());
        return;
    }
    // Tested after the fallback above, so a rewound end holds only the model; without a model the
    // animator's own object still moves.
    if (m_bAdjustPosition) return;
    // Straight onto the object: the delivery's own height is kept, no ground clamp.
    m->gameObject()->transform()->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
    // Has to follow the move, because the height handed over is the one the model has just taken.
    if (DPlayer* p = FielderOf(_actor); p && p->MoundCheckException()) {
        p->SetMoundCheckHeightModify(m->GetPosition().y);
    }
}

// Rearms everything OnStateUpdate relies on: the timer from zero, the current play key and the
// three latches. Without a fielder nothing is reset, and the update does nothing for lack of one
// too.
void PlayerCatcherStateBlocking::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    DPlayer* p = FielderOf(_actor);
    if (!p) return;
    m_Timer.Active(true);
    m_Timer.Time(0.0f);
    CurrentPlayID = p->playKey();
    bAttach = bThrow = bStop = false;
    // Undoes the slowdown to 0.1 that a stopped catch leaves on the animator.
    animator.SetFloat("CatcherMultiplier", 1.0f);
}

void PlayerCatcherStateBlocking::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (bStop) return;
    // Advances before the checks below, so time spent running too fast still counts toward both
    // delays. PlayerDefenderStateAttachBall2Hand does the reverse and its timer stands still
    // meanwhile.
    m_Timer.AddDeltaTime();
    DPlayer* p = FielderOf(_actor);
    if (!p || TooFast() || p->playKey() != CurrentPlayID) return;
    const InfoContainer* board = Instance::INFO_CONTAINER();
    // Without an info container the result counts as None, and only bHit can stop the catch.
    const HitResult result = board ? board->hitResult : HitResult::None;
    if (result == HitResult::Balls || result == HitResult::StrikeOut || result == HitResult::HitByPitch ||
        animator.GetBool(BHit)) {
        // Latches until the next entry: later updates return at once, so an event not yet raised
        // is dropped, while the animation goes on at a tenth of its speed.
        bStop = true;
        animator.SetFloat("CatcherMultiplier", 0.1f);
        return;
    }
    // The timer has been running while this flag was unset, so a late flag can release both events
    // at once. With delays of 0.2 and 0.5 and the flag set at 0.8, one update raises
    // AttachBall2Hand and then CatcherReturn.
    if (!animator.GetBool(BCatcherCatchEnd)) return;
    if (!bAttach && m_Timer.Active() && m_Timer.Time() > AttachTime) {
        bAttach = true;
        Raise(Ev::AttachBall2Hand);
    }
    // The timer stays active after the first event because this second delay is measured on it,
    // also from entry. bThrow alone limits the event to once per entry.
    if (!bThrow && m_Timer.Active() && m_Timer.Time() > ReturnThrowTime) {
        bThrow = true;
        Raise(Ev::CatcherReturn);
    }
}

void PlayerCatcherStateBlocking::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    TakeRoot(_actor, animator, true);
}

PlayerCatcherStateReturn::PlayerCatcherStateReturn() : PlayerStateMachineBase("DEFENDER.CATCHER.C_RETURN") {
    const char* throws[] = {"HD_throw_1", "HD_throw_10", "HD_throw_11", "HD_throw_12",
                            "HD_throw_15", "HD_throw_16", "HD_throw_17"};
    for (size_t i = 0; i < m_nMotionThrow.size(); ++i) m_nMotionThrow[i] = AddHash(throws[i], true);
    const char* returns[] = {"HD_return_1", "HD_return_15", "HD_return_16", "HD_return_17"};
    for (size_t i = 0; i < m_nMotionThrow_Return.size(); ++i) m_nMotionThrow_Return[i] = AddHash(returns[i], true);
    for (int i = 0; i < 3; ++i) {
        // Slots count from 0 and names from 1: slot 0 holds HD_STRIKEOUT_THROW_1_AC. OnStateEnter
        // picks the event by slot, so the order matters.
        m_nSO_ac[static_cast<size_t>(i)] = AddHash(Text::Format("HD_STRIKEOUT_THROW_{0}_AC", i + 1), true);
        m_nSO_end[static_cast<size_t>(i)] = AddHash(Text::Format("HD_STRIKEOUT_THROW_{0}_END", i + 1), true);
    }
}

// For a strike-out throw the event comes with the end state; entering its AC state raises nothing.
// The second end shares CatcherReturn with the ordinary returns, while the first and third have
// events of their own.
void PlayerCatcherStateReturn::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& info, int) {
    const int hash = info.fullPathHash;
    if (Contains(m_nMotionThrow_Return, hash)) {
        Raise(Ev::CatcherReturn);
    } else if (hash == m_nSO_end[0]) {
        Raise(Ev::CatcherReturn1B);
    } else if (hash == m_nSO_end[1]) {
        Raise(Ev::CatcherReturn);
    } else if (hash == m_nSO_end[2]) {
        Raise(Ev::CatcherReturn3B);
    }
}

void PlayerCatcherStateReturn::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int) {
    // Only the strike-out states take the root position, with the facing left alone. In other
    // states this behaviour moves nothing.
    if (Contains(m_nSO_ac, info.fullPathHash) || Contains(m_nSO_end, info.fullPathHash)) {
        TakeRoot(_actor, animator, false);
    }
}

void PlayerCatcherStateWait::OnStateMachineEnter(Engine::Animator&, int stateMachinePathHash) {
    // Entering a state machine with another path hash must not reset the actor.
    if (stateMachinePathHash == m_nStateMachineHash && _actor) _actor->Reset();
}

void PlayerDefenderStateAttachBall2Hand::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    DPlayer* p = FielderOf(_actor);
    if (!p) return;
    m_Timer.Active(true);
    m_Timer.Time(0.0f);
    CurrentPlayID = p->playKey();
}

void PlayerDefenderStateAttachBall2Hand::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    DPlayer* p = FielderOf(_actor);
    // Checked before the timer advances, so time at too high a speed doesn't count toward
    // AttachTime. Once the play key has changed, the pending event stays held back.
    if (!p || TooFast() || p->playKey() != CurrentPlayID) return;
    m_Timer.AddDeltaTime();
    if (m_Timer.Active() && m_Timer.Time() > AttachTime) {
        Raise(Ev::AttachBall2Hand);
        // Switching the timer off is what limits the event to once per entry; OnStateEnter
        // switches it on again.
        m_Timer.Active(false);
    }
}

PlayerPitcherStateHold::PlayerPitcherStateHold() : PlayerStateMachineBase("DEFENDER.PITCHER.P_HOLD") {
    for (int i = 0; i < 3; ++i) {
        m_nMotionHold[static_cast<size_t>(i)] = AddHash(Text::Format("P_hold_{0}b", i + 1), true);
        m_nMotionHold_L[static_cast<size_t>(i)] = AddHash(Text::Format("P_L_hold_{0}b", i + 1), true);
    }
}

// Applies in whatever state this behaviour runs, without consulting the hash tables, and leaves
// the facing alone.
void PlayerPitcherStateHold::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    TakeRoot(_actor, animator, false);
}

// Unlike TakeRoot, writes position and rotation together to the object's transform, not through
// the model's own setters. Unlike the delivery, it also moves during transitions.
void PlayerPitcherStateReturn::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    ActorObject* m = _actor && _actor->model && _actor->model->isValid() ? _actor->model.get() : nullptr;
    if (!m) {
        animator.transform()->SetPosition(animator.rootPosition());
        return;
    }
    m->gameObject()->transform()->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
}

PlayerCatcherStateCatch::PlayerCatcherStateCatch() : PlayerStateMachineBase("DEFENDER.CATCHER.C_CATCH") {
    // Runs on through both loops: 9 entries and then 8 fill the 17 slots exactly, so a new name
    // needs a larger table.
    size_t n = 0;
    for (int i = 1; i <= 9; ++i) m_nMotionCatch_DE[n++] = AddHash(Text::Format("CATCH_TYPE {0}.HD_catch{0}_de", i), true);
    // Type 5 has no second catch, so types and numbers drift apart: k = 4 gives CATCH_TYPE
    // 6.HD_catch14_de.
    const int types[] = {1, 2, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k) {
        m_nMotionCatch_DE[n++] = AddHash(Text::Format("CATCH_TYPE {0}.HD_catch{1}_de", types[k], 10 + k), true);
    }
}

PlayerPitcherStateWait::PlayerPitcherStateWait() : PlayerStateMachineBase("DEFENDER.PITCHER.P_WAIT") {
    m_nMotionWait = {AddHash("P_wait_1", true), AddHash("P_wait_2", true)};
}

VESK_TYPE(PlayerPitcherStateHold, "Vesk.Mechanism.PlayerPitcherStateHold", PlayerStateMachineBase) {}
VESK_TYPE(PlayerPitcherStateReturn, "Vesk.Mechanism.PlayerPitcherStateReturn", PlayerStateMachineBase) {}
VESK_TYPE(PlayerCatcherDefense, "Vesk.Mechanism.PlayerCatcherDefense", PlayerStateMachineBase) {}
VESK_TYPE(PlayerCatcherSituationSO, "Vesk.Mechanism.PlayerCatcherSituationSO", PlayerStateMachineBase) {}
VESK_TYPE(PlayerCatcherStateCatch, "Vesk.Mechanism.PlayerCatcherStateCatch", PlayerStateMachineBase) {}
VESK_TYPE(PlayerPitcherStateDefense, "Vesk.Mechanism.PlayerPitcherStateDefense", PlayerStateMachineBase) {}
VESK_TYPE(PlayerPitcherStateSituation, "Vesk.Mechanism.PlayerPitcherStateSituation", PlayerStateMachineBase) {}
VESK_TYPE(PlayerPitcherStateWait, "Vesk.Mechanism.PlayerPitcherStateWait", PlayerStateMachineBase) {}
VESK_TYPE(PlayerPitcherStateThrow, "Vesk.Mechanism.PlayerPitcherStateThrow", PlayerStateMachineBase) {}
VESK_TYPE(PlayerCatcherStateBlocking, "Vesk.Mechanism.PlayerCatcherStateBlocking", PlayerStateMachineBase) {
    // Only the two delays are registered; the play key and the latches are run-time state that
    // each entry sets anew. A delay left at its default 0 is over at the first update with any
    // elapsed time.
    f.Field("AttachTime", &PlayerCatcherStateBlocking::AttachTime);
    f.Field("ReturnThrowTime", &PlayerCatcherStateBlocking::ReturnThrowTime);
}
VESK_TYPE(PlayerCatcherStateReturn, "Vesk.Mechanism.PlayerCatcherStateReturn", PlayerStateMachineBase) {}
VESK_TYPE(PlayerCatcherStateWait, "Vesk.Mechanism.PlayerCatcherStateWait", PlayerStateMachineBase) {}
VESK_TYPE(PlayerDefenderStateAttachBall2Hand, "Vesk.Mechanism.PlayerDefenderStateAttachBall2Hand",
          PlayerStateMachineBase) {
    f.Field("AttachTime", &PlayerDefenderStateAttachBall2Hand::AttachTime);
}

}  // namespace Vesk::Mechanism
