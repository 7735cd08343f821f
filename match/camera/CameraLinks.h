#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <optional>

namespace Engine {
class GameObject;
}

namespace Match {

// What the camera reads of the match manager, the ball manager and the defence's ball holder
// and loose-ball plan, which are not built yet: each owner sets its hook when it starts a match
// and clears it at the end. A missing hook answers as an idle match would (not paused, no ball,
// nobody holding it, no loose-ball catch).
struct CameraLinks {
    std::function<bool()> isPaused;                          // the game information's pause flag
    std::function<Engine::GameObject*()> ballObject;         // the ball's scene object
    std::function<Engine::Vector3()> ballPosition;           // the ball's world position
    std::function<bool()> loseBallPlayDone;                  // the planned loose-ball catch was played
    std::function<std::optional<Engine::Vector3>()> ballHolderFootStep;  // the holder's foot-step point

    static CameraLinks& Current();
    static void Reset() { Current() = {}; }

    static bool Paused() { return Current().isPaused && Current().isPaused(); }
    static Engine::GameObject* Ball() { return Current().ballObject ? Current().ballObject() : nullptr; }
    static Engine::Vector3 BallPosition() {
        return Current().ballPosition ? Current().ballPosition() : Engine::Vector3::zero;
    }
    static bool LoseBallPlayDone() { return Current().loseBallPlayDone && Current().loseBallPlayDone(); }
    static std::optional<Engine::Vector3> BallHolderFootStep() {
        return Current().ballHolderFootStep ? Current().ballHolderFootStep() : std::nullopt;
    }
};

}  // namespace Match
