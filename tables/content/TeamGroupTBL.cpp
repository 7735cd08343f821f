#include "tables/content/TeamGroupTBL.h"

#include "engine/math/Random.h"
#include "tables/TableUtil.h"

TeamGroupTBL::TeamGroupTBL() {
    dicData_.reserve(36);
    lstData_.reserve(36);
}

std::string TeamGroupTBL::ToString() const { return Text::Format("TeamGroupTBL({0})", dicData_.size()); }

bool TeamGroupTBL::Initialize() { return LoadData("TBL", "TeamGroup"); }

void TeamGroupTBL::Destroy() {
    lstData_.clear();
    dicData_.clear();
}

const TeamGroupData* TeamGroupTBL::GetData(int teamGroupTID) {
    if (teamGroupTID < 1) return nullptr;
    const TeamGroupTBL& self = Inst();
    return FindRowOrLog(self.dicData_, teamGroupTID, self, "[TBL] {0} : team({1}) is not exists!");
}

int TeamGroupTBL::GetRandomKey() {
    const TeamGroupTBL& self = Inst();
    if (self.lstData_.empty()) {
        // Drawing from no rows would index past the end.
        Engine::Debug::LogError(Text::Format("[TBL] {0} : team(random) is not exists!", self.ToString()));
        return 0;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(self.lstData_.size()));
    return self.lstData_[index]->teamGroupNo;
}

bool TeamGroupTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamGroupData data;
        data.teamGroupNo = row.Int(0);
        data.teamNameFullNo = row.Int(1);
        data.teamNameShortNo = row.Int(2);
        data.teamHometownNo = row.Int(3);
        data.teamTeamNameNo = row.Int(4);
        data.teamMainColorTID = row.Int(5);
        data.teamSubColorTID = row.Int(6);
        data.teamSymbolColorTID = row.Int(7);
        data.needTeamChangeCount = row.Int(8);
        data.largeImgName = row.Text(9);
        data.smallImgName = row.Text(10);
        const int id = data.teamGroupNo;
        AddUniqueRow(dicData_, id, std::move(data), row);
        lstData_.push_back(&dicData_.find(id)->second);
    });
}
