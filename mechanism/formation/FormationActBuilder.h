#pragma once

#include "engine/math/Vector3.h"

namespace Vesk::Mechanism {

class DFieldFormationBehaviour;
class DPlayer;

// Turns one formation behaviour into its fielder's timed acts: moves, turns, animation triggers
// with their parameters, parameter ramps and the stand-and-turn act, queued on the fielder. The
// animation names are the fielder controller's.
class FormationActBuilder {
public:
    // Nothing without the behaviour's fielder, his model, the ball manager or the ball.
    static void FieldFormationAct(DFieldFormationBehaviour* behaviour);
    // Where a waiting fielder looks: the ball, or whoever is about to catch or holds it.
    static Engine::Vector3 LookPoint(const DPlayer& p, bool withLooseBall);
    // The delay of the turn that follows the start of a run of `runType`.
    static float GetRunStartRotateDelay(const DPlayer& p, int runType);
};

}  // namespace Vesk::Mechanism
