#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/settings/GameSetting.h"

#include <string>
#include <string_view>

namespace Net {
class Result;
}

// The part of Manage::Utility that turns the server's error numbers into texts, read from the
// server's error table and the built-in texts.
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

}  // namespace Manage::Utility
