#include "tables/content/TeamCreateLineupTBL.h"

#include "tables/TableUtil.h"

const TeamCreateLineupData* TeamCreateLineupDataList::operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &lstLineupData[static_cast<size_t>(index)];
}

std::vector<const TeamCreateLineupData*> TeamCreateLineupDataList::GetPitcherDatas() const {
    std::vector<const TeamCreateLineupData*> rows;
    for (const TeamCreateLineupData& row : lstLineupData) {
        if (IsPitcher(row.position)) rows.push_back(&row);
    }
    return rows;
}

std::vector<const TeamCreateLineupData*> TeamCreateLineupDataList::GetBatterDatas() const {
    std::vector<const TeamCreateLineupData*> rows;
    for (const TeamCreateLineupData& row : lstLineupData) {
        if (IsBatter(row.position)) rows.push_back(&row);
    }
    return rows;
}

bool TeamCreateLineupDataList::IsPitcher(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::P:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP: return true;
        default: return false;
    }
}

bool TeamCreateLineupDataList::IsBatter(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::DH:
        case PlayerPosition::C:
        case PlayerPosition::FB:
        case PlayerPosition::SB:
        case PlayerPosition::TB:
        case PlayerPosition::SS:
        case PlayerPosition::LF:
        case PlayerPosition::CF:
        case PlayerPosition::RF:
        case PlayerPosition::Max: return true;  // Max counts as a batter, BENCH does not
        default: return false;
    }
}

std::string TeamCreateLineupTBL::ToString() const {
    return Text::Format("TeamCreateLineupTBL({0})", dicData_.size());
}

bool TeamCreateLineupTBL::Initialize() { return LoadData("TBL", "TeamCreateLineUp"); }

const TeamCreateLineupDataList* TeamCreateLineupTBL::GetData(int teamGroupTID) {
    const TeamCreateLineupTBL& self = Inst();
    return FindRowOrLog(self.dicData_, teamGroupTID, self, "[TBL] {0} : team.No({1}) is not exists!");
}

TeamCreateLineupData TeamCreateLineupTBL::ReadRow(const TableRow& row) {
    TeamCreateLineupData data;
    data.teamGroupTID = row.Int(0);
    data.playerTID = row.Int(1);
    data.lineupIndex = row.Byte(2);
    data.position = static_cast<PlayerPosition>(row.Int(3));
    return data;
}

bool TeamCreateLineupTBL::LoadData(std::string_view path, std::string_view file) {
    TeamCreateLineupDataList* previous = nullptr;
    return ReadTableRows(path, file, [this, &previous](const TableRow& row) {
        const TeamCreateLineupData data = ReadRow(row);
        // Rows of one club join its list even when other clubs' rows lie between them.
        if (!previous || previous->teamGroupTID != data.teamGroupTID) {
            auto [it, added] = dicData_.try_emplace(data.teamGroupTID);
            if (added) it->second.teamGroupTID = data.teamGroupTID;
            previous = &it->second;
        }
        previous->lstLineupData.push_back(data);
    });
}
