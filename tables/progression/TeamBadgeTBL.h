#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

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
class TeamBadgeTBL : public Singleton<TeamBadgeTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamEmblemTBL(6)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const TeamBadgeData* GetData(int badgeID);
    static const OrderedMap<int, TeamBadgeData>& GetDataList() { return Inst().dicData_; }

protected:
    TeamBadgeTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamBadgeData> dicData_;
};
