/*
 * Orders recent games newest first and matches a loaded team to the signed-in account.
 */
#include "match/data/xTeamLoadData.h"

#include "club/account/UserInfo.h"

namespace Match {

int xTeamRecentRecord::CompareByDate(const xTeamRecentRecord& left, const xTeamRecentRecord& right) {
    if (left.date < right.date) return 1;
    return left.date > right.date ? -1 : 0;
}

int xTeamRecentRecord::CompareByDate(const xTeamRecentRecord* left, const xTeamRecentRecord* right) {
    // Two absent entries compare equal, as a sort needs.
    if (!left || !right) return left == right ? 0 : (left ? -1 : 1);
    return CompareByDate(*left, *right);
}

bool xTeamLoadData::IsUserTeam() const {
    // Signed out, no team matches, whatever its userID.
    if (!UserInfo::account()) return false;
    return userID == UserInfo::accountID();
}

}  // namespace Match
