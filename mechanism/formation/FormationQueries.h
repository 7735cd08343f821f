#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/defense/DPlayerFunc.h"
#include "mechanism/hub/MBaseType.h"

#include <functional>
#include <optional>

namespace Vesk::Mechanism {

class DPlayer;

// What the formation reads of the defence's throw, throw-catch, run-to-base, tag, loose-ball and
// batted-ball records beyond their shared interfaces, and the few calls it makes into them. The
// managers that own those records bind these when they exist; an unbound query gives the neutral
// answer (nothing set up, no fielder) and an unbound call does nothing.
struct FormationQueries {
    // The throw catch of the current throw, read only while it is set up and not done.
    struct ThrowCatch {
        E_PLAYER_POSITION thrower = E_PLAYER_POSITION::ePP_NONE;
        MBaseType base = MBaseType::None;
        bool isTagNeed = false;
        DEFENSE_DIRECTION dir = DEFENSE_DIRECTION::None;
        bool isRunCatch = false;
    };
    // The thrower of a set-up throw and whether it is a throw to the juggle target.
    struct Throw {
        E_PLAYER_POSITION thrower = E_PLAYER_POSITION::ePP_NONE;
        bool toJuggle = false;
    };

    std::function<std::optional<ThrowCatch>()> throwCatch;
    std::function<std::optional<Throw>()> throwInfo;
    // The fielder of an unfinished run to a base; ePP_NONE when none.
    std::function<E_PLAYER_POSITION()> runToBasePlayer;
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

    static FormationQueries& Get();
    // Back to all unbound.
    static void Reset();
};

}  // namespace Vesk::Mechanism
