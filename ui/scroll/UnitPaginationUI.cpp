/*
 * Colours a page dot by writing the team colour into the setter's Custom0 unit and then showing
 * that state. The toggle later switches the dot between Custom0 and Disable, so Apply has to run
 * first for the team colour to appear.
 */
#include "ui/scroll/UnitPaginationUI.h"

#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "ui/toolkit/ColorSetter.h"

namespace Unit {

void UnitPaginationUI::Apply(int teamTID) {
    const TeamListData* team = TeamListTBL::GetData(teamTID);
    if (!team) return;
    // The cast selects the group overload; an int argument would call this method again.
    Apply(static_cast<std::uint8_t>(team->teamGroupTID));
}

void UnitPaginationUI::Apply(std::uint8_t teamGroupTID) {
    ColorSetter* setter = colorSetter.get();
    if (!TeamGroupTBL::GetData(teamGroupTID) || !setter) return;
    // If the setter has no such unit, Custom0 is still shown with whatever colour it has.
    if (ColorSetter::ColorUnit* unit = setter->FindUnit(ColorSetter::State::Custom0)) {
        unit->SetColor(Manage::Utility::GetTeamColor(teamGroupTID));
    }
    setter->SetColor(ColorSetter::State::Custom0);
}

void UnitPaginationUI::SetSelect(bool bSelect) {
    if (Engine::Toggle* t = toggle.get()) t->SetIsOn(bSelect);
}

void UnitPaginationUI::SetToggleSelect(bool) {
    Engine::Toggle* t = toggle.get();
    ColorSetter* setter = colorSetter.get();
    if (!t || !setter) return;
    setter->SetColor(t->isOn() ? ColorSetter::State::Custom0 : ColorSetter::State::Disable);
}

}  // namespace Unit

VESK_COMPONENT(Unit::UnitPaginationUI, "Unit.UnitPaginationUI", UIBase) {
    f.Field("colorSetter", &Unit::UnitPaginationUI::colorSetter);
    f.Field("toggle", &Unit::UnitPaginationUI::toggle);
}
