#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

// A badge the club can wear, and its price.
struct TeamBadgeData {
    int badgeID = 0;
    std::string rescName;
    int nameID = 0;
    int descID = 0;
    int costType = 0;  // a MoneyType number
    int costValue = 0;
};

// "TeamBadge" by badge id. It describes itself as "TeamEmblemTBL".
class TeamBadgeTBL : public KeyedTable<TeamBadgeTBL, int, TeamBadgeData> {
public:
    static constexpr std::string_view fileName = "TeamBadge";
    static constexpr std::string_view description = "TeamEmblemTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : emblemID({1}) is not exists!";

    static const OrderedMap<int, TeamBadgeData>& GetDataList() { return Inst().rows_; }

    static TeamBadgeData ReadRow(const TableRow& row);
    static int KeyOf(const TeamBadgeData& data) { return data.badgeID; }

protected:
    TeamBadgeTBL() = default;
};
