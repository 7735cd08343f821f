#pragma once

#include "club/account/Account.h"
#include "club/collection/PlayerBaseList.h"

#include <cstdint>

namespace User {

// A ranking summary of a game mode.
struct BasicModeData {
    void SetBasicModeData(int rank, int points, int wins) {
        ranking = rank;
        rankPoint = points;
        winTotalCount = wins;
    }

    int ranking = 0;
    int rankPoint = 0;
    int winTotalCount = 0;
};

// Another user's team as the user-team-info answer would carry it.
class UserTeamData {
public:
    void SetAccountData(const Account& value) { account = value; }
    void SetTeamGroupTID(std::uint8_t value) { teamGroupTID = value; }
    void SetBasicModeData(const BasicModeData& value) { modeInfo = value; }

    Account account;
    std::uint8_t teamGroupTID = 0;
    PlayerBaseList lstLineup{50};
    BasicModeData modeInfo;
};

// The activity count of one kind; active while the count is above 0.
struct ActiveKindData {
    explicit ActiveKindData(int kindValue) : kind(kindValue) {}
    bool isActive() const { return count > 0; }

    int kind;
    int count = 0;
};

struct ActiveFilterData {
    ActiveFilterData(int indexValue, int kindValue) : index(indexValue), kind(kindValue) {}

    int index;
    int kind;
};

}  // namespace User
