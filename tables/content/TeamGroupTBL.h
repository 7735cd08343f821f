#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// One club: its name texts, colours and images.
struct TeamGroupData {
    int teamGroupNo = 0;
    int teamNameFullNo = 0;
    int teamNameShortNo = 0;
    int teamHometownNo = 0;
    int teamTeamNameNo = 0;     // the nickname
    int teamMainColorTID = 0;
    int teamSubColorTID = 0;    // an id of the UI colour theme
    int teamSymbolColorTID = 0; // an id of the UI colour theme
    int needTeamChangeCount = 0;
    std::string largeImgName;   // sprites of the team-buff atlas
    std::string smallImgName;
};

// "TeamGroup" by team group id, and its rows in file order.
class TeamGroupTBL : public Singleton<TeamGroupTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamGroupTBL(3)"
    bool Initialize() override;
    void Destroy() override;

    // Null without a log for ids below 1, else null after the miss line.
    static const TeamGroupData* GetData(int teamGroupTID);
    static const OrderedMap<int, TeamGroupData>& GetData() { return Inst().dicData_; }
    static const std::vector<const TeamGroupData*>& GetListData() { return Inst().lstData_; }
    // A team group id drawn uniformly from the rows; 0 after the miss line when there is none.
    static int GetRandomKey();

protected:
    TeamGroupTBL();

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamGroupData> dicData_;
    std::vector<const TeamGroupData*> lstData_;  // dicData_'s rows in file order
};
