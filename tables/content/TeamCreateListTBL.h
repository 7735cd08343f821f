#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// A club that a new account can receive.
struct TeamCreateListData {
    int teamGroupTID = 0;
    int teamID = 0;
    int orderNo = 0;
    int itemID = 0;
    int itemCount = 0;
    std::string rescTeamEmblem;
};

// "TeamCreateList" in file order.
class TeamCreateListTBL : public Singleton<TeamCreateListTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamCreateListTBL(3)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // A row drawn uniformly; null when there is none.
    static const TeamCreateListData* GetRandom();
    // The first row of the club; null after the miss line.
    static const TeamCreateListData* GetData(int teamGroupTID);

protected:
    TeamCreateListTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<TeamCreateListData> lstData_;
};
