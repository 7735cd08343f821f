/*
 * Writes a team's name and season year into the widgets of its TeamBase. The id overloads of Apply
 * build a TeamUnit first and meet in the optional one, which sets name and year. Callers may also
 * use the name setters alone; the group id and team id versions differ in their lookup and end in
 * WriteName.
 */
#include "ui/units/UnitTeamUI.h"

#include "base/Format.h"
#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"

#include <string>

VESK_COMPONENT(Unit::UnitTeamUI, "Unit.UnitTeamUI", UIBase) { f.Field("team", &Unit::UnitTeamUI::team); }

namespace Unit {

void UnitTeamUI::Apply(int teamTID) { Apply(TeamUnit::Build(teamTID)); }

void UnitTeamUI::ApplyByGroupTID(int teamGroupTID) { Apply(TeamUnit::BuildByGroupTID(teamGroupTID)); }

void UnitTeamUI::Apply(const std::optional<TeamUnit>& unit) {
    // Returning here leaves the earlier team's texts on screen; they are not blanked.
    if (!unit || unit->teamTID == 0) return;
    SetTeamNameByTeamGroupTID(unit->teamGroupTID, unit->year, team.isShort(), unit->year > 0);
    SetTeamYear(unit->year, team.isShort());
}

void UnitTeamUI::SetTeamNameByTeamGroupTID(int teamGroupTID, int year, bool isShort, bool withYear) {
    WriteName(Manage::Utility::GetTeamName(teamGroupTID, isShort), year, withYear);
}

void UnitTeamUI::SetTeamNameByTeamTID(int teamTID, int year) {
    // A year of 0 or less means no season, so the name is written without a year prefix.
    SetTeamNameByTeamTID(teamTID, year, team.isShort(), year > 0);
}

void UnitTeamUI::SetTeamNameByTeamTID(int teamTID, int year, bool isShort, bool withYear) {
    WriteName(Manage::Utility::GetTeamNameFromTeamTID(teamTID, isShort), year, withYear);
}

void UnitTeamUI::WriteName(const std::string& name, int year, bool withYear) {
    if (!team.text_TeamName) return;
    // With a year of 2015 the name gets the prefix '15 and a space, as 2015 % 100 is 15; without
    // one it is written alone.
    UIUtil::SetText(team.text_TeamName.get(), withYear ? Text::Format("'{0} {1}", year % 100, name) : name);
}

void UnitTeamUI::SetTeamYear(int year, bool full) {
    if (!team.text_Year) return;
    // For 2015 the full form is 2015 and the other is 15', with the apostrophe after the digits,
    // unlike in the name.
    UIUtil::SetText(team.text_Year.get(), full ? Text::Format("{0}", year) : Text::Format("{0}'", year % 100));
}

void UnitTeamUI::SetTeamNameByUserName(std::string_view name) { UIUtil::SetText(team.text_TeamName.get(), name); }

}  // namespace Unit
