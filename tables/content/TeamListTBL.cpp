#include "tables/content/TeamListTBL.h"

#include "tables/TableUtil.h"

namespace {

constexpr int CheerSongCount = 5;
constexpr int CheerSongColumn = 4;

}  // namespace

TeamListTBL::TeamListTBL() { dicTeamGroupTID_.reserve(36); }

std::string TeamListTBL::ToString() const {
    return Text::Format("TeamListTBL({0},{1})", dicData_.size(), dicTeamGroupTID_.size());
}

bool TeamListTBL::Initialize() { return LoadData("TBL", "TeamList"); }

void TeamListTBL::Destroy() {
    dicTeamGroupTID_.clear();
    byTeamTID_.clear();
    dicData_.clear();
}

const TeamListData* TeamListTBL::GetData(int teamTID) {
    const TeamListTBL& self = Inst();
    return FindRowOrLog(self.dicData_, teamTID, self, "[TBL] {0} : team.id({1}) is not exists!");
}

const TeamListData* TeamListTBL::GetDataByTeamGroupTID(int teamGroupTID) {
    const TeamListTBL& self = Inst();
    const TeamListData* const* row =
        FindRowOrLog(self.dicTeamGroupTID_, teamGroupTID, self, "[TBL] {0} : team.no({1}) is not exists!");
    return row ? *row : nullptr;
}

const TeamListData* TeamListTBL::GetDataByYear(int teamGroupTID, int year) {
    const TeamListTBL& self = Inst();
    for (const auto& [id, row] : self.dicData_) {
        if (row.teamGroupTID == teamGroupTID && id / 100 == year) return &row;
    }
    Engine::Debug::LogError(
        Text::Format("[TBL] {0} : team.no({1} team.yaer{2}) is not exists!", self.ToString(), teamGroupTID, year));
    return nullptr;
}

const OrderedMap<int, const TeamListData*>& TeamListTBL::GetDicData(bool byTeamGroup) {
    const TeamListTBL& self = Inst();
    return byTeamGroup ? self.dicTeamGroupTID_ : self.byTeamTID_;
}

bool TeamListTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamListData data;
        data.teamTID = row.Int(0);
        data.teamGroupTID = row.Int(1);
        data.foundationYear = row.Int(2);
        data.teamUniform = row.Int(3);
        for (int i = 0; i < CheerSongCount; ++i) data.lstCheerSongs.push_back(row.Text(CheerSongColumn + i));
        data.teamEmblemName = row.Text(9);
        data.badgeID = row.Int(10);
        data.stadiumID = row.Int(11);
        data.teamTitleBG = row.Text(12);
        data.teamBG = row.Text(13);
        data.teamLargeEmblem = row.Text(14);
        const int teamTID = data.teamTID;
        AddUniqueRow(dicData_, teamTID, std::move(data), row);
        const TeamListData* added = &dicData_.find(teamTID)->second;
        byTeamTID_.try_emplace(teamTID, added);
        // The newest season of a club stays, whichever comes first in the file.
        auto [it, inserted] = dicTeamGroupTID_.try_emplace(added->teamGroupTID, added);
        if (!inserted && it->second->teamTID < teamTID) it->second = added;
    });
}
