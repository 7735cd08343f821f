/*
 * Registers the network play UI as a component without extra fields.
 */
#include "ui/match/NetPlayUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(NetPlayUI, "NetPlayUI", ModulePlayUI) {}
