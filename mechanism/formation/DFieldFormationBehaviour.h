#pragma once

#include "base/play/FormationEnums.h"
#include "engine/math/Vector3.h"

#include <limits>
#include <memory>

namespace Vesk::Mechanism {

class DPlayer;

// One step of a fielder who is not playing the ball: its kind, fielder, start, end point and end
// time on the defence clock, and the motion variant handed to the animation controller. Owned by
// the formation manager's maps; the fielder is shared with its actor and only watched here, so a
// behaviour whose fielder has gone reads as having none.
class DFieldFormationBehaviour {
public:
    DFieldFormationBehaviour() = default;
    DFieldFormationBehaviour(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, Engine::Vector3 target, float StartTime,
                             int param);

    // Fixes the end point and the times of the kind; `target` is where the caller aims.
    void Setup(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, Engine::Vector3 target, float StartTime, int param);

    DPlayer* Player() const;
    int parameter() const { return parameter_; }
    void SetParameter(int value) { parameter_ = value; }

    FIELD_FORMATION_BEHAVIOUR actionType = FIELD_FORMATION_BEHAVIOUR::None;
    float startTime = 0.0f;
    Engine::Vector3 endPos;
    float endTime = 0.0f;
    float NeverPlayAfter = std::numeric_limits<float>::max();
    bool needPlayAction = true;
    float motionActivateTime = 0.0f;

private:
    void SetupPitcherReaction(const DPlayer& p);
    void SetupPitcherLineDrive(const DPlayer& p, Engine::Vector3 rawTarget);
    void SetupHustle(DPlayer& p, bool startsAtOnce);
    void SetupTexasHustle(const DPlayer& p, Engine::Vector3 target);
    Engine::Vector3 RelayPosition(const DPlayer& p, Engine::Vector3 target) const;

    std::weak_ptr<DPlayer> player_;
    int parameter_ = -1;
};

}  // namespace Vesk::Mechanism
