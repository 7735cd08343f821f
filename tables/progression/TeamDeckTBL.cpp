#include "tables/progression/TeamDeckTBL.h"

#include "tables/TableUtil.h"

std::string TeamDeckTBL::ToString() const { return Text::Format("TeamDeckTBL({0})", lstData_.size()); }

bool TeamDeckTBL::Initialize() { return LoadData("TBL", "TeamDeck"); }

const TeamDeckData* TeamDeckTBL::GetData(int teamGroupTID) {
    const TeamDeckTBL& self = Inst();
    const TeamDeckData* row = FirstRow(std::span<const TeamDeckData>(self.lstData_),
                                       [teamGroupTID](const TeamDeckData& r) { return r.teamGroupTID == teamGroupTID; });
    if (!row) Engine::Debug::LogError(Text::Format("[TBL] {0} : teamID({1}) is not exists!", self.ToString(), teamGroupTID));
    return row;
}

bool TeamDeckTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamDeckData data;
        data.teamGroupTID = row.Int(0);
        data.openType = static_cast<TeamBuff::DeckOpenType>(row.Int(1));
        data.openValue = row.Int(2);
        data.openStringID = row.Int(3);
        data.costType = row.Int(4);
        data.costValue = row.Int(5);
        lstData_.push_back(data);
    });
}
