#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RayCastMemo.h"
#include "mechanism/hub/Option.h"

#include <memory>
#include <string_view>

namespace Engine {
class AnimationClip;
class Animator;
}  // namespace Engine

namespace Vesk::Mechanism {

class Actor;
class ActorAnimation;
class ActorObject;

// The mechanism's field geometry, in metres with home plate at the origin, y up, +z toward
// second base and +x toward first: fixed points, start points and rest poses, dug-outs, the
// inside-the-field test against the stadium's walls, camera targets and shared play predicates.
class Utility {
public:
    static constexpr Engine::Vector3 MoundPos{0.0f, 0.0f, 18.8f};
    // Where the test rays of the inside-the-field check start: centre field.
    static constexpr Engine::Vector3 FloorCheckStart{0.0f, 0.2f, 65.0f};

    static bool IsInFielder(E_PLAYER_POSITION p) { return Between(p, 1, 6); }
    static bool IsOutFielder(E_PLAYER_POSITION p) { return Between(p, 7, 9); }
    static bool IsDefenser(E_PLAYER_POSITION p) { return Between(p, 1, 9); }
    static bool IsRunner(E_PLAYER_POSITION p) { return Between(p, 11, 13); }
    static bool IsJudge(E_PLAYER_POSITION p) { return Between(p, 14, 17); }
    static bool IsCoach(E_PLAYER_POSITION p) { return Between(p, 18, 19); }

    static Engine::Vector3 GetBasePos(MBaseType base);
    static Engine::Vector3 GetBaseRunPos(MBaseType base);
    static Engine::Vector3 GetBaseNearPos(MBaseType base);
    static Engine::Vector3 GetBaseClearPos(MBaseType base);
    static Engine::Vector3 GetBaseThrowWidePos(MBaseType base);
    static Engine::Vector3 GetBaseBackupPos(MBaseType base);
    static Engine::Vector3 GetPitcher1BCoverPos(Engine::Vector3 HitCatchPos);

    static Engine::Vector3 GetDugOutPos(bool bHome);
    static bool Is1BDugOut(bool isHomeTeam);
    static Engine::Vector3 GetRunnerDugOutPos(bool isHome, MBaseType targetBase);

    static Engine::Vector3 GetDefaultPosition(E_PLAYER_POSITION ePosition, bool bLeft);
    static void ResetPosition(Actor* actor);
    static void SetLookAt(ActorObject* model, Engine::Vector3 target);

    static Engine::Vector3 GetAwayPosition(Engine::Vector3 startPos, Engine::Vector3 targetPos, float distance);
    static Engine::Vector3 GetLeadPathPos(MBaseType startBase, float dist);
    static Engine::Vector3 ExtendVector(Engine::Vector3 from, Engine::Vector3 to, float fExtendDist);
    static Engine::Vector3 GetLineCrossPoint(Engine::Vector3 pPos, Engine::Vector3 ballStart, Engine::Vector3 ballEnd);
    static float CalcDistance_ReachTime(Engine::Vector3 start, Engine::Vector3 end, float speed);
    static float Ratio(float min, float max, float value);
    static bool CheckRandomPer100(float fValue);
    static Engine::Vector3 GetActorPos(E_PLAYER_POSITION position);

    static bool IsFloor(Engine::Vector3 startPos, Engine::Vector3 pos, Engine::Vector3& collisionPos);
    static bool IsFloor(Engine::Vector3 pos, Engine::Vector3& collisionPos);
    static bool IsFloor(Engine::Vector3 pos);
    static bool IsFloor_Sphere(Engine::Vector3 pos);
    static bool Move_PlayerPos_Check_Outside(Engine::Vector3 beforePos, Engine::Vector3 pos);
    // One caller's casts of the floor test, answered again while nothing they cross changes: a
    // fielder standing by the wall asks the same two rays at every step.
    struct FloorCasts {
        Engine::RayCastMemo across;
        Engine::RayCastMemo down;
    };
    static bool Move_PlayerPos_Check_Outside(Engine::Vector3 beforePos, Engine::Vector3 pos, FloorCasts& casts);

    static void CalcHitBallCam(Engine::Vector3& tPos, float& FollowTime);
    static void CalcWildPitchCam(Engine::Vector3& tPos, float& FollowTime);
    static Engine::Vector3 GetPosForCam();

    static bool IsNoRewind();
    // `info` is a base's defence-time record with the flags Hold, CatcherStealThrow and
    // CatcherNotoutBlockThrow.
    template <class DefenseTimeInfo>
    static bool IsJuggleSituation(const DefenseTimeInfo& info) {
        if (info.Hold || info.CatcherStealThrow || info.CatcherNotoutBlockThrow) return false;
        return !OptionFlag(Option::Flag::Disable_Juggle);
    }
    static bool IsWorkOff(bool IsAddHomeRunnerScore);
    static bool IsEnableTurnEnd(bool forceCheckDefense);
    static bool IsFlyBall();
    static bool HitballCatchFail();
    static float GetDefenseExpectTimeFromNow(int Base, bool bRunnerForce);

    // -1 without an actor, animator, override controller or clip.
    static float GetPlayerAnimationPlayTime(E_PLAYER_POSITION position, std::string_view aniclip);
    static bool ReplaceAnimationClip(ActorAnimation* actorAnim, Engine::Animator* animator, std::string_view szSrcClip,
                                     std::shared_ptr<Engine::AnimationClip> aniReplaceClip);

    static bool OptionFlag(Option::Flag flag);

private:
    static constexpr bool Between(E_PLAYER_POSITION p, int lo, int hi) {
        return static_cast<int>(p) >= lo && static_cast<int>(p) <= hi;
    }
};

}  // namespace Vesk::Mechanism
