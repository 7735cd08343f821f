/*
 * Registers the component under its name and adds no serialized fields.
 */
#include "ui/match/BasicPlayUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(BasicPlayUI, "BasicPlayUI", ModulePlayUI) {}
