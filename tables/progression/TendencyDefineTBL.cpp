#include "tables/progression/TendencyDefineTBL.h"

#include "tables/TableUtil.h"

std::string TendencyDefineTBL::ToString() const { return Text::Format("TendencyDefineTBL({0})", lstData_.size()); }

bool TendencyDefineTBL::Initialize() { return LoadData("TBL", "TendencyDefine"); }

const PlayerTendencyDefineData* TendencyDefineTBL::GetData(int tendencyID) {
    const TendencyDefineTBL& self = Inst();
    const PlayerTendencyDefineData* row =
        FirstRow(std::span<const PlayerTendencyDefineData>(self.lstData_),
                 [tendencyID](const PlayerTendencyDefineData& r) { return r.tendencyID == tendencyID; });
    if (!row) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : tendencyID({1}) is not exists!", self.ToString(), tendencyID));
    }
    return row;
}

bool TendencyDefineTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerTendencyDefineData data;
        data.tendencyID = row.Int(0);
        data.tendencyName = row.Text(1);
        data.tendencyPrefab = row.Text(2);
        lstData_.push_back(std::move(data));
    });
}
