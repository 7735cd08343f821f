#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DefenseSubManagers.h"

#include <optional>

class BallPhysics;

namespace Vesk::Mechanism {

class DPlayer;
class DThrowCatchManager;
class DThrowManager;
class DefenseManager;

// Plays a set-up throw out on the defence clock: the thrower's acts and motion start, the throw
// sound, the release with its trajectory and aim correction, the flight, and the catch or the
// miss with its chase. One per throw manager; the fielders, the ball and the sub-managers belong
// to the defence manager, which outlives it.
class DThrowPlay {
public:
    DThrowPlay(DefenseManager& dm, DThrowManager& throwManager) : dManager(dm), throw_(throwManager) {}

    void Throw_Action();
    void OnThrowMotionStart();
    void ThrowSound();
    void OnThrowBallStart();
    void OnAfterThrow();
    void OnThrowCatch();
    void OnThrowCatchMiss();

    // Who chases a missed throw at the base: the receiver, or the backup who is there sooner.
    // `delay` is the chaser's start delay. The receiver may be absent.
    struct Chaser {
        DPlayer* player = nullptr;
        float delay = 0.0f;
    };
    Chaser ChooseMissChaser(DPlayer* receiver, MBaseType base, const BallPhysics& ball) const;

private:
    DThrowCatchManager* Catch() const;
    DPlayer* Fielder(E_PLAYER_POSITION role) const;
    float TimeScaledFlight(float flight) const;
    // Corrects the aim by the catch motion; ballDir becomes the corrected direction.
    void AdjustAim(Engine::Vector3 start, float& flight, Engine::Vector3& ballDir);
    void RetargetToBaseBehaviour();
    bool NoFurtherPlay(MBaseType base) const;
    void FormationEvent(int e) const;
    void FormationPlayerEvent(int e, DPlayer* p, MBaseType base, float delay) const;
    void RemoveReserved(DPlayer* p, bool noUpdate) const;
    bool IsFormationHost() const;
    std::optional<FormationStep> CurrentBehaviourOf(const DPlayer* p) const;
    int FormationBehaviourOf(const DPlayer* p) const;
    static void AddJudgeRotate();

    DefenseManager& dManager;
    DThrowManager& throw_;
};

}  // namespace Vesk::Mechanism
