#pragma once

#include "base/play/PitchRelease.h"
#include "base/settings/GameSetting.h"
#include "club/account/AccountUtility.h"
#include "tables/Utility.h"
#include "tables/server/ResultTexts.h"
#include "ui/framework/UIUtility.h"

#include <string>
#include <string_view>

struct StadiumData;

// Manage::Utility whole: the table-backed part (tables/Utility.h), the server's error texts
// (tables/server/ResultTexts.h), the account's (club/account/AccountUtility.h), the widgets'
// (ui/framework/UIUtility.h), and here what needs the mechanism's types or the running match.
namespace Manage::Utility {

std::string GetPitchReleaseResultString(Match::PitchRelease release);

// The pitch in that slot of the running match's pitcher on the mound: its common name, and the
// grade name and colour of its average (of 0 without a pitch).
std::string GetPitchTypeEngString(PitchType type);
std::string GetPitchGradeEngString(PitchType type);
int GetPitchGradeColorID(PitchType type);

// Stadiums, by the match's stadium table.
const StadiumData* GetStadiumData(int stadiumTID);
// In the first language slot whatever the settings; empty without a row.
std::string GetStadiumName(int stadiumTID);

}  // namespace Manage::Utility
