/*
 * Registers the game-play panel as a component with no fields of its own.
 */
#include "ui/match/MatchGamePlayUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(MatchGamePlayUI, "MatchGamePlayUI", UICanvasGroupManager) {}
