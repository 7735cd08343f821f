#include "appearance/PartsColorTBL.h"

#include "tables/TableUtil.h"

std::string PartsColorTBL::ToString() const { return Text::Format("PartsColorTBL({0})", dicData_.size()); }

bool PartsColorTBL::Initialize() { return LoadData("TBL", "PartsColor"); }

void PartsColorTBL::Destroy() { dicData_.clear(); }

bool PartsColorTBL::GetColor(int tid, Engine::Color32& color) {
    const auto& rows = Inst().dicData_;
    const auto it = rows.find(tid);
    if (it == rows.end()) {
        color = Engine::Color32(255, 255, 255, 255);
        return false;
    }
    color = it->second.color;
    return true;
}

const OrderedMap<int, PartsColorTBL::ColorData>& PartsColorTBL::GetDicData() { return Inst().dicData_; }

bool PartsColorTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        ColorData d;
        d.TID = row.Int(0);
        d.color = Engine::Color32(row.Byte(1), row.Byte(2), row.Byte(3), row.Byte(4));
        const int key = d.TID;
        AddUniqueRow(dicData_, key, std::move(d), row);
    });
}
