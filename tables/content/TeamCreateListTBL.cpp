#include "tables/content/TeamCreateListTBL.h"

#include "engine/math/Random.h"
#include "tables/TableUtil.h"

std::string TeamCreateListTBL::ToString() const { return Text::Format("TeamCreateListTBL({0})", lstData_.size()); }

bool TeamCreateListTBL::Initialize() { return LoadData("TBL", "TeamCreateList"); }

const TeamCreateListData* TeamCreateListTBL::GetRandom() {
    const auto& rows = Inst().lstData_;
    if (rows.empty()) return nullptr;
    return &rows[Engine::Random::Range(0, static_cast<int>(rows.size()))];
}

const TeamCreateListData* TeamCreateListTBL::GetData(int teamGroupTID) {
    const TeamCreateListTBL& self = Inst();
    const TeamCreateListData* row = FirstRow(std::span<const TeamCreateListData>(self.lstData_),
                                             [teamGroupTID](const TeamCreateListData& r) {
                                                 return r.teamGroupTID == teamGroupTID;
                                             });
    if (!row) {
        Engine::Debug::LogError(
            Text::Format("[TBL] {0} : teamGroupTID({1}) is not exists!", self.ToString(), teamGroupTID));
    }
    return row;
}

bool TeamCreateListTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamCreateListData data;
        data.teamGroupTID = row.Int(0);
        data.teamID = row.Int(1);
        data.orderNo = row.Int(2);
        data.itemID = row.Int(3);
        data.itemCount = row.Int(4);
        data.rescTeamEmblem = row.Text(5);
        lstData_.push_back(std::move(data));
    });
}
