/*
 * Registers the single-play UI as a component without extra fields.
 */
#include "ui/match/SinglePlayUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(SinglePlayUI, "SinglePlayUI", ModulePlayUI) {}
