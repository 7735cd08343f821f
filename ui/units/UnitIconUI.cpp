#include "ui/units/UnitIconUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Unit::UnitIconUI, "Unit.UnitIconUI", UIBase) {}
