/*
 * Registers the base item as a component without serialized fields of its own.
 */
#include "ui/scroll/UnitLoopScrollItem.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Unit::UnitLoopScrollItem, "Unit.UnitLoopScrollItem", UIBase) {}
