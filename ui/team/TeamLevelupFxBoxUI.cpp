/*
 * Registers the box as a component with no serialized fields.
 */
#include "ui/team/TeamLevelupFxBoxUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(TeamLevelupFxBoxUI, "TeamLevelupFxBoxUI", UIBase) {}
