/*
 * Holds the seasons of the clubs and two indexes of pointers to them, one by team id and one by
 * club. RowAdded fills both indexes one row at a time, and the lookups by club and GetDicData read
 * them. GetDataByYear has no index and walks the rows.
 */
#include "tables/content/TeamListTBL.h"

#include "base/TableRow.h"
#include "engine/log/Debug.h"

namespace {

constexpr int CheerSongCount = 5;
constexpr int CheerSongColumn = 4;

}  // namespace

std::string TeamListTBL::ToString() const { return Text::Format(description, rows_.size(), dicTeamGroupTID_.size()); }

void TeamListTBL::Destroy() {
    // The indexes point into the rows, so they are emptied before the base class lets the rows go;
    // entries left behind would dangle.
    dicTeamGroupTID_.clear();
    byTeamTID_.clear();
    KeyedTable::Destroy();
}

const TeamListData* TeamListTBL::GetDataByTeamGroupTID(int teamGroupTID) {
    const TeamListTBL& self = Inst();
    // The index stores pointers, so a hit is a pointer to a pointer and needs one more
    // dereference, while a miss is null and must not get it.
    const TeamListData* const* row =
        FindRowOrLog(self.dicTeamGroupTID_, teamGroupTID, self, "[TBL] {0} : team.no({1}) is not exists!");
    return row ? *row : nullptr;
}

const TeamListData* TeamListTBL::GetDataByYear(int teamGroupTID, int year) {
    for (const auto& [id, row] : rows()) {
        // Integer division drops the last two digits: team id 202405 gives year 2024 for club 5.
        if (row.teamGroupTID == teamGroupTID && id / 100 == year) return &row;
    }
    Engine::Debug::LogError(
        Text::Format("[TBL] {0} : team.no({1} team.yaer{2}) is not exists!", Inst().ToString(), teamGroupTID, year));
    return nullptr;
}

const OrderedMap<int, const TeamListData*>& TeamListTBL::GetDicData(bool byTeamGroup) {
    const TeamListTBL& self = Inst();
    return byTeamGroup ? self.dicTeamGroupTID_ : self.byTeamTID_;
}

TeamListData TeamListTBL::ReadRow(const TableRow& row) {
    TeamListData data;
    data.teamTID = row.Int(0);
    data.teamGroupTID = row.Int(1);
    data.foundationYear = row.Int(2);
    data.teamUniform = row.Int(3);
    // The songs fill columns 4 to 8, so the emblem name follows at 9; another count would shift
    // the columns after it.
    for (int i = 0; i < CheerSongCount; ++i) data.lstCheerSongs.push_back(row.Text(CheerSongColumn + i));
    data.teamEmblemName = row.Text(9);
    data.badgeID = row.Int(10);
    data.stadiumID = row.Int(11);
    data.teamTitleBG = row.Text(12);
    data.teamBG = row.Text(13);
    data.teamLargeEmblem = row.Text(14);
    return data;
}

void TeamListTBL::RowAdded(const TeamListData& row) {
    byTeamTID_.try_emplace(row.teamTID, &row);
    // The newest season of a club stays, whichever comes first in the file.
    auto [it, inserted] = dicTeamGroupTID_.try_emplace(row.teamGroupTID, &row);
    // If 202305 came first for club 5, 202405 takes its place; in the reverse order nothing
    // changes.
    if (!inserted && it->second->teamTID < row.teamTID) it->second = &row;
}
