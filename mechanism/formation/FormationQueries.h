#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DPlayerFunc.h"

#include <functional>
#include <limits>
#include <optional>

namespace Vesk::Mechanism {

class DPlayer;
class DefenseManager;

// What the formation reads of the defence's throw, throw-catch, run-to-base, tag, loose-ball and
// batted-ball records beyond their shared interfaces, and the few calls it makes into them. The
// formation manager holds them, bound to its defence when it is built (Defense); a test may
// rebind a hook on that manager.
struct FormationQueries {
    // The reception of the current throw, read while it is set up.
    struct ThrowCatch {
        E_PLAYER_POSITION thrower = E_PLAYER_POSITION::ePP_NONE;
        E_PLAYER_POSITION receiver = E_PLAYER_POSITION::ePP_NONE;
        MBaseType base = MBaseType::None;
        bool isTagNeed = false;
        DEFENSE_DIRECTION dir = DEFENSE_DIRECTION::None;
        bool isRunCatch = false;
        bool isThrowWide = false;
        bool isRounding = false;
        // Defence-clock time at which the receiver's catch motion starts.
        float catchAnimationStartTime = std::numeric_limits<float>::max();
    };
    // The current throw, read while it is set up.
    struct Throw {
        E_PLAYER_POSITION thrower = E_PLAYER_POSITION::ePP_NONE;
        bool toJuggle = false;
        MBaseType targetBase = MBaseType::None;
        Engine::Vector3 targetPos;
        // A pick-off throw of the pitcher.
        bool isHold = false;
        // Defence-clock time at which the thrower's follow-through ends.
        float delayEndTime = 0.0f;
    };

    std::function<std::optional<ThrowCatch>()> throwCatch;
    std::function<std::optional<Throw>()> throwInfo;
    // The fielder of an unfinished run to a base; ePP_NONE when none.
    std::function<E_PLAYER_POSITION()> runToBasePlayer;
    // The base of the current run to a base; None when none.
    std::function<MBaseType()> runToBaseBase;
    // The tagger of an unfinished tag; ePP_NONE when none.
    std::function<E_PLAYER_POSITION()> tagPlayer;
    // The motion time of the planned batted-ball catch motion; nothing without a motion.
    std::function<std::optional<float>()> hitCatchMotionTime;

    // The loose-ball catch manager's set-up of a catch after a miss (fielder, catch time, point).
    std::function<void(DPlayer&, float, Engine::Vector3)> setupCatchMissAction;
    // The time expectation's simple pass for one fielder without a base.
    std::function<void(DPlayer&)> expectTimeSimple;
    // The defence manager's loose-ball catch action, run when its timer falls due.
    std::function<void()> onLoseBallCatchAction;

    // Every query bound to the defence's sub-manager interfaces.
    static FormationQueries Defense(const DefenseManager& defense);
    // The queries of the running match's formation manager; outside a match, or with a
    // formation manager that holds none, an error naming them and all unbound.
    static const FormationQueries& Current();
};

}  // namespace Vesk::Mechanism
