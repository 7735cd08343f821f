/*
 * Looks the level up from the experience on each call, so no stored level can go stale.
 */
#include "club/account/Account.h"

#include "tables/progression/TeamLevelTBL.h"

namespace User {

int Account::accountLevel() const { return TeamLevelTBL::GetLevelByExp(accountExp); }

void Account::Reset() {
    accountID = 0;
    accountName.reset();
    accountExp = 0;
}

}  // namespace User
