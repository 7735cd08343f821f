#pragma once

#include <optional>
#include <string>

namespace Vesk::UI {
class UILabel;
}

// A league club's full name: its team-list row's group, that group's full-name string.
namespace SeasonTeamName {

// None when the club or its group has no row (the tables log it).
std::optional<std::string> Find(int teamID);
// The label keeps its text when the name is unknown.
void Set(Vesk::UI::UILabel& label, int teamID);

}  // namespace SeasonTeamName
