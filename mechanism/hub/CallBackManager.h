/*
 * Relays what the mechanism reports to three registered receivers, split by kind: Action for play
 * reports, camera and bat, SoundPlayAction for sound, Sender for network records. Code in the
 * mechanism calls a forwarding method here, and the method of the same name on the matching
 * receiver gets the call. The forwarders share nothing but the three pointers, so one receiver can
 * be set, swapped or cleared without touching the other two. Register the receivers before play
 * starts, because a call made earlier is lost and is not kept for later.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/play/BASE_TAG_TYPE.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "mechanism/hub/RunnerRecords.h"

namespace Engine {
class GameObject;
}

namespace Vesk::Mechanism {

// Forward declarations are enough for these, since the signatures below pass them by reference.
// The runner records are passed by value in Sender, so their full definitions come from
// RunnerRecords.h.
class DFieldFormationBehaviour;
class DRunToBaseInfo;
class DTagInfo;
class DThrowCatchInfo;
class DThrowInfo;
struct DThrowRoundingInfo;

VESK_ENUM(AI_REPORT, int, (eAR_NONE, 0), (eAR_FLY_CATCH, 1), (eAR_DEFENDER_BASE_CATCH, 2),
          (eAR_ATTACKER_BASE_REACH, 3), (eAR_DEFENDER_BASE_REACH, 4), (eAR_DEFENDER_BASE_TAG, 5),
          (eAR_ERRORBALL_CATCH, 6))
VESK_ENUM(MCameraType, int, (HomeRun_Base1, 0), (HomeRun_Base2, 1), (HomeRun_Base3, 2), (HomeRun_Score1, 3))

// Everything the mechanism tells the outside world goes through three sinks: play reports and
// camera and bat hooks, sounds, and network records. The match owns the sinks and registers
// them; a callback without its sink does nothing.
class CallBackManager {
public:
    // Each hook has an empty body, so a receiver overrides just the ones it cares about. Mark
    // overrides with the override keyword: a changed parameter type would otherwise compile as a
    // new function and the empty body would run.
    class Action {
    public:
        virtual ~Action() = default;
        virtual void OnJudgeReport(AI_REPORT, E_PLAYER_POSITION, MBaseType) {}
        virtual void OnSetCamTarget(Engine::GameObject*) {}
        virtual void OnActiveCamera(MCameraType) {}
        virtual void SetupThrowToInfieldCam(float) {}
        virtual void Bat_To_OtherHand() {}
        virtual void Bat_To_MainHand() {}
    };

    class SoundPlayAction {
    public:
        VESK_ENUM_NESTED(Mechanism_Commentary, int, (None, 0), (Error, 1), (Hold, 2), (Throw, 3), (HitCatch, 4),
                         (NiceCatch, 5), (Hit, 6))
        VESK_ENUM_NESTED(Mechanism_Effect_Sound, int, (None, 0), (DefenseCatch, 1), (CatchMiss, 2),
                         (DefenseThrow, 3), (RunnerSliding, 4), (DefenderSliding, 5))
        virtual ~SoundPlayAction() = default;
        virtual void PlayCommentary(Mechanism_Commentary) {}
        virtual void PlayEffectSound(Mechanism_Effect_Sound) {}
    };

    // Value records come as copies; the defence's records by reference for the call only.
    class Sender {
    public:
        virtual ~Sender() = default;
        // Taking the record by value gives the receiver its own copy, which it may keep or queue
        // after the call returns. The matching forwarder takes a const reference.
        virtual void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo) {}
        virtual void OnSend_N_MATCH_ATTACKER_SET_STATE(ORunnerStateInfo) {}
        virtual void OnSend_N_MATCH_ATTACKER_MOVE(ORunnerMoveInfo) {}
        virtual void OnSend_N_MATCH_ATTACKER_MOTION(ORunnerMotionInfo) {}
        // To send this later, the receiver must copy what it needs before returning, as the
        // reference is promised for the call alone.
        virtual void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo&) {}
        virtual void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo&, const DThrowCatchInfo&) {}
        virtual void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo&) {}
        virtual void OnSend_N_MATCH_TAG(const DTagInfo&, BASE_TAG_TYPE) {}
        virtual void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour&) {}
    };

    using Mechanism_Commentary = SoundPlayAction::Mechanism_Commentary;
    using Mechanism_Effect_Sound = SoundPlayAction::Mechanism_Effect_Sound;

    // A later call replaces the sink; null unregisters. The sinks are not owned.
    void SetAction(Action* value) { action = value; }
    void SetSoundPlayAction(SoundPlayAction* value) { soundPlayAction = value; }
    void SetSender(Sender* value) { sender = value; }

    // Dropped while both sides are replaying, except a caught fly.
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase) const;
    // The forwarders are const because they leave the three pointers alone; the receiver behind a
    // pointer is still non-const and may change its own state.
    void OnSetCamTarget(Engine::GameObject* target) const;
    void OnActiveCamera(MCameraType type) const;
    void SetupThrowToInfieldCam(float time) const;
    void Bat_To_OtherHand() const;
    void Bat_To_MainHand() const;

    void PlayCommentary(Mechanism_Commentary type) const;
    void PlayEffectSound(Mechanism_Effect_Sound type) const;

    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(const OChangeToBaseInfo& Info) const;
    void OnSend_N_MATCH_ATTACKER_SET_STATE(const ORunnerStateInfo& Info) const;
    void OnSend_N_MATCH_ATTACKER_MOVE(const ORunnerMoveInfo& Info) const;
    void OnSend_N_MATCH_ATTACKER_MOTION(const ORunnerMotionInfo& Info) const;
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& Info) const;
    void OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& Info, const DThrowCatchInfo& catchInfo) const;
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info) const;
    void OnSend_N_MATCH_TAG(const DTagInfo& Info, BASE_TAG_TYPE tagType) const;
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav) const;

private:
    // All three start null. Since they are plain pointers, a receiver must be unregistered before
    // it is destroyed, or the next callback would use a dead object.
    Action* action = nullptr;
    SoundPlayAction* soundPlayAction = nullptr;
    Sender* sender = nullptr;
};

}  // namespace Vesk::Mechanism
