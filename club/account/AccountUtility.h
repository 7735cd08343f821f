#pragma once

#include "base/MoneyType.h"
#include "tables/Utility.h"

#include <cstdint>
#include <string_view>

class CardManager;

// Manage::Utility's helpers that read the signed-in account.
namespace Manage::Utility {

// Gold and cash against the account; any other money only when nothing is asked.
bool CheckUserMoney(MoneyType type, std::int64_t value);
bool CheckUserMoney(int type, std::int64_t value);
// True unless the name is the account's own, letters compared without case.
bool CheckUserEqualsName(std::string_view name);

// The player card collection.
CardManager& cardMgr();

}  // namespace Manage::Utility
