#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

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
class TeamListTBL : public KeyedTable<TeamListTBL, int, TeamListData> {
public:
    static constexpr std::string_view fileName = "TeamList";
    static constexpr std::string_view description = "TeamListTBL({0},{1})";  // rows, clubs
    static constexpr std::string_view missFormat = "[TBL] {0} : team.id({1}) is not exists!";

    std::string ToString() const override;
    void Destroy() override;
    static TeamListData ReadRow(const TableRow& row);
    static int KeyOf(const TeamListData& row) { return row.teamTID; }
    void RowAdded(const TeamListData& row);

    // The club's row with the highest team id; null after the miss line.
    static const TeamListData* GetDataByTeamGroupTID(int teamGroupTID);
    // The first row in file order of the club whose team id / 100 is the year; null after the miss line.
    static const TeamListData* GetDataByYear(int teamGroupTID, int year);
    // By team group (the newest seasons) when the flag is true, else by team id.
    static const OrderedMap<int, const TeamListData*>& GetDicData(bool byTeamGroup);
    static int Count() { return static_cast<int>(rows().size()); }

protected:
    TeamListTBL() { dicTeamGroupTID_.reserve(36); }

private:
    // Views of the rows, which stay in place until Destroy.
    OrderedMap<int, const TeamListData*> byTeamTID_;
    OrderedMap<int, const TeamListData*> dicTeamGroupTID_;
};
