#pragma once

#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

// The builder stands above every manager and defines Instance::Initialize: the hub's own source
// names no manager, so every manager may include the hub.

// The hub's parts with every empty slot filled by the real one: the defence, ball, offence and
// umpire managers, the fielder and runner components, the offence's decision functions and the
// runners as the defence reads them. What was given stays. Instance::Initialize assembles the hub
// from it; a test reads it to see which parts are real.
Instance::ManagerFactories RealParts(Instance::ManagerFactories given);

}  // namespace Vesk::Mechanism
