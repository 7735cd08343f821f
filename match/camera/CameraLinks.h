#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <optional>

namespace Engine {
class GameObject;
}

namespace Match {

// What the camera reads of the match: the pause flag, the ball and the defence's ball holder and
// loose-ball plan. The match hands them in when it sets its camera up; a link the match left out
// is logged once, naming it, and answers as an idle match would (not paused, no ball, nobody
// holding it, no loose-ball catch).
struct CameraLinks {
    std::function<bool()> isPaused;                          // the game information's pause flag
    std::function<Engine::GameObject*()> ballObject;         // the ball's scene object
    std::function<Engine::Vector3()> ballPosition;           // the ball's world position
    std::function<bool()> loseBallPlayDone;                  // the planned loose-ball catch was played
    std::function<std::optional<Engine::Vector3>()> ballHolderFootStep;  // the holder's foot-step point

    bool Paused() const;
    Engine::GameObject* Ball() const;
    Engine::Vector3 BallPosition() const;
    bool LoseBallPlayDone() const;
    std::optional<Engine::Vector3> BallHolderFootStep() const;

private:
    // Which missing links were logged already, one bit each.
    mutable unsigned reported_ = 0;
    // Inline: the pause flag is asked every frame, and a present link answers at once.
    bool Has(bool present, unsigned bit, const char* name) const { return present || Missing(bit, name); }
    // Logs the missing link the first time; false.
    bool Missing(unsigned bit, const char* name) const;
};

// Whether the match the camera is set up for is paused; false while no match has the camera. The
// camera's smoothers hold still while it is.
bool CameraPaused();

}  // namespace Match
