#include "appearance/PartsMaterialTBL.h"

#include "tables/TableUtil.h"

namespace G = Vesk::Models::Graphics;

std::string PartsMaterialTBL::ToString() const { return Text::Format("PartsMaterialTBL({0})", dicData_.size()); }

bool PartsMaterialTBL::Initialize() { return LoadData("TBL", "PartsMaterial"); }

void PartsMaterialTBL::Destroy() { dicData_.clear(); }

const std::vector<PartsMaterialData>* PartsMaterialTBL::GetData(int TID) {
    const auto& rows = Inst().dicData_;
    const auto it = rows.find(TID);
    return it == rows.end() ? nullptr : &it->second;
}

const OrderedMap<int, std::vector<PartsMaterialData>>& PartsMaterialTBL::GetDicData() { return Inst().dicData_; }

bool PartsMaterialTBL::LoadData(std::string_view folder, std::string_view file) {
    TableReader reader;
    if (!reader.Open(folder, file)) return false;
    int version = 0;
    reader.ReadVersion(version);
    const auto convert = G::GetShaderConvert(version);
    if (!convert) return false;
    std::vector<std::string> textures(static_cast<size_t>(convert->shaderTextureCount()));
    std::vector<int> colors(static_cast<size_t>(convert->shaderColorCount()));
    std::vector<float> values(static_cast<size_t>(convert->shaderValueCount()));
    return ReadOpenTableRows(
        reader, TablePolicy{},
        [&](const TableRow& row) {
            PartsMaterialData d;
            d.TID = row.Int(0);
            d.name = row.Text(1);
            d.quality = row.Int(2);
            d.mesh = row.Text(3);
            d.materialIndex = row.Int(4);
            d.material = row.Text(5);
            d.shader = row.Text(6);
            size_t col = 7;
            for (std::string& t : textures) t = row.Text(col++);
            for (int& c : colors) c = row.Int(col++);
            for (float& v : values) v = row.Float(col++);
            convert->ConvertShaderTexture<std::string>(textures, d.textures, std::string());
            convert->ConvertShaderColor<int>(colors, d.colors, 0);
            convert->ConvertShaderValue<float>(values, d.values, 0.0f);
            dicData_[d.TID].push_back(std::move(d));
        },
        [] {});
}
