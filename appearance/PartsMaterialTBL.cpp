/*
 * Loads part materials from a versioned table, grouping the rows by part TID. The version picks a
 * converter, which tells the row reader how many texture, colour and value columns to expect and
 * maps them into the current layout.
 */
#include "appearance/PartsMaterialTBL.h"

#include <vector>

namespace G = Vesk::Models::Graphics;

const std::vector<PartsMaterialData>* PartsMaterialTBL::GetData(int TID) {
    const auto& groups = rows();
    const auto it = groups.find(TID);
    return it == groups.end() ? nullptr : &it->second;
}

PartsMaterialData PartsMaterialTBL::ReadRow(const TableRow& row) const {
    PartsMaterialData d;
    d.TID = row.Int(0);
    d.name = row.Text(1);
    d.quality = row.Int(2);
    d.mesh = row.Text(3);
    d.materialIndex = row.Int(4);
    d.material = row.Text(5);
    d.shader = row.Text(6);
    // Without a converter the slot columns cannot be located, so only the fixed fields are filled.
    if (!convert_) return d;
    std::vector<std::string> textures(static_cast<size_t>(convert_->shaderTextureCount()));
    std::vector<int> colors(static_cast<size_t>(convert_->shaderColorCount()));
    std::vector<float> values(static_cast<size_t>(convert_->shaderValueCount()));
    // The slots follow the seven fixed columns in a row: with 3 textures and 2 colours, textures
    // take columns 7 to 9, colours 10 and 11, and values start at 12.
    size_t col = 7;
    for (std::string& t : textures) t = row.Text(col++);
    for (int& c : colors) c = row.Int(col++);
    for (float& v : values) v = row.Float(col++);
    convert_->ConvertShaderTexture<std::string>(textures, d.textures, std::string());
    convert_->ConvertShaderColor<int>(colors, d.colors, 0);
    convert_->ConvertShaderValue<float>(values, d.values, 0.0f);
    return d;
}

bool PartsMaterialTBL::LoadData(std::string_view folder, std::string_view file) {
    TableReader reader;
    if (!reader.Open(folder, file)) return false;
    int version = 0;
    reader.ReadVersion(version);
    // This must come before any row is read, since ReadRow takes its column counts from the
    // converter.
    convert_ = G::GetShaderConvert(version);
    if (!convert_) return false;
    return ReadOpenTableRows(
        reader, policy,
        [&](const TableRow& row) {
            PartsMaterialData d = ReadRow(row);
            const int key = KeyOf(d);
            Join(rows_[key], std::move(d));
        },
        [] {});
}
