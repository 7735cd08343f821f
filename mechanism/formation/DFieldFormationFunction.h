#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"

#include <optional>

class BallPhysics;

namespace Vesk::Mechanism {

class DFieldFormationBehaviour;
class DPlayer;
class DefenseManager;
class IDHitCatchManager;

// The time, relay and availability functions of the formation. Times are defence-clock seconds,
// positions metres in the field frame.
class DFieldFormationFunction {
public:
    // An infielder's cut-off of the batted ball: the ball point, where he runs to and when.
    struct InfielderHustle {
        Engine::Vector3 hustlePos;
        Engine::Vector3 hustlePlayerPos;
        float ballTime = -1.0f;
        bool TexasFlyHustle = false;
    };
    // The pitcher's reach of a liner: the ball point (height kept) and its time.
    struct LineDriveHustle {
        Engine::Vector3 hustlePos;
        float ballTime = -1.0f;
    };

    // The time to run from start to end at the fielder's safe-zone (dynamic-zone) speed.
    static float Calc_SafeZoneSpeed(Engine::Vector3 start, Engine::Vector3 end, const DPlayer& p);
    static float Calc_DynamicZoneSpeed(Engine::Vector3 start, Engine::Vector3 end, const DPlayer& p);
    // Heights ignored.
    static float Calc_SpeedBaseCover(Engine::Vector3 start, Engine::Vector3 end);
    static float Calc_WalkBaseCover(Engine::Vector3 start, Engine::Vector3 end);
    static float Calc_Walk(Engine::Vector3 start, Engine::Vector3 end);

    // The base the relay throw will go to.
    static MBaseType GetRelayTarget();
    // Where the relay man stands between the catch point and the aim of the relay throw.
    static Engine::Vector3 BestRelayPos(MBaseType relayTarget, Engine::Vector3 catchPos);
    // How far toward the best relay point the fielder gets from `start` until just after the catch.
    static Engine::Vector3 CalcRelayPos(const DPlayer& p, float start, float catchTime, Engine::Vector3 catchPos);
    static float GetSecondPlayStartTime(const DFieldFormationBehaviour* b);
    // The fielder has no throw, throw catch, run, loose-ball catch, juggle or tag in progress.
    static bool IsEndMotionPlay(const DPlayer& p);

    // Nothing when the fielder does not hustle (no catch plan, he fields it, no reachable point).
    static std::optional<InfielderHustle> CalcInfielderHustle(const DPlayer& p);
    // Where an outfielder converges on the ball; kept 1 m inside the fence beyond 90 m.
    static Engine::Vector3 CalcOutfielderHustlePos(const DPlayer& p, const BallPhysics& ball,
                                                   const IDHitCatchManager& hitCatch);
    static std::optional<LineDriveHustle> CalcPitcherLinedriveHustle(const DPlayer& p);

    // The match's defence manager, its ball and the ball's first flight piece in use; null without.
    static DefenseManager* Defense();
    static BallPhysics* Ball();
    static bool BallInFlight();
    static bool HasFirstFlight();
};

}  // namespace Vesk::Mechanism
