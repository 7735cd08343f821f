#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/EventManager.h"

#include <functional>
#include <string>

namespace Match {

// The match flow's numbered events to the mechanism, raised synchronously through the hub's
// event manager. The running match's tap (MatchParts::eventTap) sees every event first, in
// order, written as "Defense.Hit(-1)", "Offense.ThrowEnd(-1)", "Judge.TurnResult(None,0)"; the
// play's diagnostics use it.
class PlayEvents {
public:

    static void Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE type, int param = -1);
    static void Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE type, int param = -1);
    static void Judge(Vesk::Mechanism::JUDGE_EVENT_TYPE type, Vesk::Mechanism::MBaseType base, bool flag);
    static void ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto);
    static void ParameterVector(Engine::Vector3 value);
};

}  // namespace Match
