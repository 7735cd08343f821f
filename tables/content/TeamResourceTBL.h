#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// The emblem images of one team at their sizes; emblem_256_P is the team-select theme.
struct TeamResourceData {
    int teamTID = 0;
    int teamGroupTID = 0;
    std::string emblem_32;
    std::string emblem_64;
    std::string emblem_256;
    std::string emblem_256_P;
};

// "TeamResource" by team id, in file order.
class TeamResourceTBL : public Singleton<TeamResourceTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamResourceTBL(3)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const TeamResourceData* GetData(int teamTID);
    // The first row in file order of the club; null without a log.
    static const TeamResourceData* GetDataByTeamGroupTID(int teamGroupTID);
    static int Count() { return static_cast<int>(Inst().dicData_.size()); }

protected:
    TeamResourceTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamResourceData> dicData_;
};
