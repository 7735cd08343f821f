#include "tables/content/InGameColorTBL.h"

#include "tables/TableUtil.h"

std::string InGameColorTBL::ToString() const { return Text::Format("InGameColorTBL({0})", dicData_.size()); }

bool InGameColorTBL::Initialize() { return LoadData("TBL", "InGameColor"); }

bool InGameColorTBL::GetColor(int id, Engine::Color32& color) {
    const InGameColorData* row = nullptr;
    const bool found = GetData(id, row);
    color = found ? row->color : Engine::Color32(255, 255, 255, 255);
    return found;
}

bool InGameColorTBL::GetData(int id, const InGameColorData*& row) {
    const auto& map = Inst().dicData_;
    const auto it = map.find(id);
    row = it == map.end() ? nullptr : &it->second;
    return row != nullptr;
}

bool InGameColorTBL::GetData(Engine::Color32 color, const InGameColorData*& row) {
    row = nullptr;
    for (const auto& [id, data] : Inst().dicData_) {
        if (data.color == color) {
            row = &data;
            break;
        }
    }
    return row != nullptr;
}

bool InGameColorTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        InGameColorData data;
        data.TID = row.Int(0);
        data.desc = row.Text(1);
        data.color = Engine::Color32(row.Byte(2), row.Byte(3), row.Byte(4), row.Byte(5));
        AddUniqueRow(dicData_, data.TID, std::move(data), row);
    });
}
