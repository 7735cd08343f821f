#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// One season of a club. teamTID is year x 100 + teamGroupTID.
struct TeamListData {
    int teamTID = 0;
    int teamGroupTID = 0;
    int foundationYear = 0;
    int teamUniform = 0;                  // an id of the uniform list
    std::vector<std::string> lstCheerSongs;  // always five, empty names included
    std::string teamEmblemName;           // in "Texture/TeamBadge"
    int badgeID = 0;
    int stadiumID = 0;
    std::string teamTitleBG;              // in "Texture/PlayerDetail"
    std::string teamBG;
    std::string teamLargeEmblem;          // in "Texture/TeamEmblem"
};

// "TeamList" by team id, with the newest season of each club, whatever the file order.
class TeamListTBL : public Singleton<TeamListTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamListTBL(rows,groups)"
    bool Initialize() override;
    void Destroy() override;

    // Null after the miss line.
    static const TeamListData* GetData(int teamTID);
    // The club's row with the highest team id; null after the miss line.
    static const TeamListData* GetDataByTeamGroupTID(int teamGroupTID);
    // The first row in file order of the club whose team id / 100 is the year; null after the miss line.
    static const TeamListData* GetDataByYear(int teamGroupTID, int year);
    // By team group (the newest seasons) when the flag is true, else by team id.
    static const OrderedMap<int, const TeamListData*>& GetDicData(bool byTeamGroup);
    static int Count() { return static_cast<int>(Inst().dicData_.size()); }

protected:
    TeamListTBL();

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamListData> dicData_;
    // Views of dicData_'s rows, which stay in place until Destroy.
    OrderedMap<int, const TeamListData*> byTeamTID_;
    OrderedMap<int, const TeamListData*> dicTeamGroupTID_;
};
