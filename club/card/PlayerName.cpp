/*
 * Resolves the name text from stringTID on each call, caching nothing here.
 */
#include "club/card/PlayerName.h"

#include "core/Utility.h"

std::string PlayerName::GetString(StringPlayerType type) const { return Manage::Utility::GetPlayerString(stringTID, type); }
