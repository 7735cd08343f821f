/*
 * Resolves a club id to its full name in two table steps, team row to group row to string, and
 * writes that name into a label only when both rows exist.
 */
#include "ui/season/SeasonTeamName.h"

#include "tables/Utility.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "ui/toolkit/UILabel.h"

namespace SeasonTeamName {

std::optional<std::string> Find(int teamID) {
    const TeamListData* team = TeamListTBL::GetData(teamID);
    const TeamGroupData* group = team ? TeamGroupTBL::GetData(team->teamGroupTID) : nullptr;
    if (!group) return std::nullopt;
    return Manage::Utility::GetString(group->teamNameFullNo);
}

void Set(Vesk::UI::UILabel& label, int teamID) {
    if (const auto name = Find(teamID)) label.SetText(*name);
}

}  // namespace SeasonTeamName
