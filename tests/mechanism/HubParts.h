#pragma once

#include "mechanism/hub/IBallManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"

#include <memory>
#include <utility>

namespace MechanismTest {

// A hub of only the managers a test gives: each manager slot left empty is left out, where the
// hub would build the real one.
inline Vesk::Mechanism::Instance::ManagerFactories OnlyGiven(Vesk::Mechanism::Instance::ManagerFactories f) {
    namespace M = Vesk::Mechanism;
    if (!f.defense) f.defense = [] { return std::unique_ptr<M::IDefenseManager>(); };
    if (!f.ball) f.ball = [] { return std::unique_ptr<M::IBallManager>(); };
    if (!f.offense) f.offense = [] { return std::unique_ptr<M::IOffenseManager>(); };
    if (!f.judge) f.judge = [] { return std::unique_ptr<M::IJudgeManager>(); };
    return f;
}

}  // namespace MechanismTest
