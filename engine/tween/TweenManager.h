#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace Engine {

class Object;

// Runs the tweens that stand on their own, once a frame after the updates (from a task of
// the frame loop that belongs to no object). An exception from a tween's callback is logged
// and kills that tween. Tweens left over from before an Application::Reset are dropped
// unrun when the next one is added.
class TweenManager {
public:
    static Tween Add(std::shared_ptr<TweenCore> core);
    // Steps every running tween by its frame delta; the frame loop calls it.
    static void Update();

    static int Kill(const Object* target, bool complete);
    static bool IsTweening(const Object* target);
    static void KillAll(bool complete);
    static int TotalActive();

private:
    static void EnsureRunning();
    static void Prune();
};

}  // namespace Engine
