#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/play/PitchRelease.h"
#include "base/settings/GameSetting.h"
#include "club/account/AccountUtility.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtility.h"

#include <string>
#include <string_view>

namespace Net {
class Result;
}
struct StadiumData;

// Manage::Utility whole: the table-backed part (tables/Utility.h), the account's
// (club/account/AccountUtility.h), the widgets' (ui/framework/UIUtility.h), and here what needs
// the network's message names, the mechanism's types or the running match.
namespace Manage::Utility {

// Server error texts by message name and error number, then the built-in text of the
// number, then text 991001 with the name and the number.
std::string GetString(std::string_view messageName, int errorNo);
std::string GetString(std::string_view messageName, int errorNo, GameSetting::LANGUAGE language);
std::string GetString(Net::PROTOCOL_TYPE type, int errorNo);
std::string GetString(Net::PROTOCOL_TYPE type, int errorNo, GameSetting::LANGUAGE language);
std::string GetString(Net::PROTOCOL_TYPE_AX type, int errorNo);
std::string GetString(Net::PROTOCOL_TYPE_AX type, int errorNo, GameSetting::LANGUAGE language);
// The text of a result's server code under its message's name.
std::string GetString(const Net::Result& result);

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
