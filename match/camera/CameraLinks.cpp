/*
 * Reads the match through callables that may be empty, because calling an empty std::function
 * would throw. The getters test their link through Has first; a missing one goes on to Missing,
 * whose false makes the getter return its fallback.
 */
#include "match/camera/CameraLinks.h"

#include "engine/log/Debug.h"

#include <string>

namespace Match {

// Links need separate bits: with bits 1 and 4 missing, reported_ ends as 5 and later reads log
// nothing.
bool CameraLinks::Missing(unsigned bit, const char* name) const {
    if (!(reported_ & bit)) {
        reported_ |= bit;
        Engine::Debug::LogError(std::string("[CAMERA] the camera has no link to ") + name);
    }
    return false;
}

bool CameraLinks::Paused() const { return Has(bool(isPaused), 1u, "the pause flag") && isPaused(); }

Engine::GameObject* CameraLinks::Ball() const {
    return Has(bool(ballObject), 2u, "the ball object") ? ballObject() : nullptr;
}

Engine::Vector3 CameraLinks::BallPosition() const {
    return Has(bool(ballPosition), 4u, "the ball position") ? ballPosition() : Engine::Vector3::zero;
}

bool CameraLinks::LoseBallPlayDone() const {
    return Has(bool(loseBallPlayDone), 8u, "the loose-ball catch") && loseBallPlayDone();
}

std::optional<Engine::Vector3> CameraLinks::BallHolderFootStep() const {
    return Has(bool(ballHolderFootStep), 16u, "the ball holder") ? ballHolderFootStep() : std::nullopt;
}

}  // namespace Match
