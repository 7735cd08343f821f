/*
 * Registers the navigation slot as a component with its colour group as serialized field.
 */
#include "ui/scroll/UnitNavigationUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "ui/toolkit/UIColorGroup.h"

VESK_COMPONENT(Unit::UnitNavigationUI, "Unit.UnitNavigationUI", UIBase) {
    f.Field("ui_ColorGroup", &Unit::UnitNavigationUI::ui_ColorGroup);
}
