/*
 * Builds a material setting from a table row: each cell from 3 to 24 goes to the texture, colour
 * or value slot that the columns table names for it, and cell 25 may add a layout. The layout is
 * looked up while the row is read, so PartsRanderTextureTBL has to be loaded before this table.
 * Its numbers are copied last and replace what the cells put into the same value slots.
 */
#include "appearance/PartsSettingTBL.h"

#include "appearance/PartsRanderTextureTBL.h"
#include "base/TableRow.h"
#include "base/text/NumberParse.h"

namespace G = Vesk::Models::Graphics;

namespace {

enum class ColumnKind { Texture, Color, Value };

// The slot counts within the array that its kind selects, so 2 is a different place for Texture,
// Color and Value. It is cast and used directly as an index, so it must stay below that array's
// size.
struct Column {
    ColumnKind kind;
    int slot;
};

// Columns 3 to 24 in file order. Two columns feed _SubCol2 (8 and 12) and two _SubTex1 (11 and
// 16): the later one wins when both are filled.
constexpr Column columns[] = {
    {ColumnKind::Texture, 7}, {ColumnKind::Color, 4},   {ColumnKind::Color, 5},   {ColumnKind::Color, 6},   {ColumnKind::Color, 7},
    {ColumnKind::Color, 2},   {ColumnKind::Texture, 0}, {ColumnKind::Color, 0},   {ColumnKind::Texture, 2}, {ColumnKind::Color, 2},
    {ColumnKind::Color, 1},   {ColumnKind::Value, 2},   {ColumnKind::Texture, 1}, {ColumnKind::Texture, 2}, {ColumnKind::Color, 3},
    {ColumnKind::Value, 4},   {ColumnKind::Texture, 3}, {ColumnKind::Texture, 4}, {ColumnKind::Value, 12},  {ColumnKind::Value, 13},
    {ColumnKind::Value, 10},  {ColumnKind::Value, 11},
};

void SetValue(PartsSettingData& d, G::shaderValue slot, float value) { d.values[static_cast<size_t>(slot)] = value; }

// The layout's numbers reach the uniform's shader through these value slots.
void CopyLayout(PartsSettingData& d, const PartsRanderTexture& layout) {
    SetValue(d, G::shaderValue::_SubCont7, layout.nameBack.offsetX);
    SetValue(d, G::shaderValue::_SubCont8, layout.nameBack.offsetY);
    SetValue(d, G::shaderValue::_SubCont5, layout.nameBack.width);
    SetValue(d, G::shaderValue::_SubCont6, layout.nameBack.height);
    SetValue(d, G::shaderValue::_SubCont2, layout.nameBack.bend);
    SetValue(d, G::shaderValue::_VarCont7, layout.noBack.offsetX);
    SetValue(d, G::shaderValue::_VarCont8, layout.noBack.offsetY);
    SetValue(d, G::shaderValue::_VarCont5, layout.noBack.scale);
    SetValue(d, G::shaderValue::_VarCont3, layout.noFront.offsetX);
    SetValue(d, G::shaderValue::_VarCont4, layout.noFront.offsetY);
    SetValue(d, G::shaderValue::_VarCont1, layout.noFront.scale);
}

}  // namespace

void PartsSettingTBL::UpdateTexture(PartsSettingData& data, const std::string& text, G::shaderTexture slot) {
    if (!text.empty()) data.textures[static_cast<size_t>(slot)] = text;
}

void PartsSettingTBL::UpdateColor(PartsSettingData& data, const std::string& text, G::shaderColor slot) {
    // A filled cell that does not parse still overwrites: with "12" in column 8 and "x" in column
    // 12, the shared slot ends at 0.
    if (!text.empty()) data.colors[static_cast<size_t>(slot)] = Text::ParseInt(text).value_or(0);
}

void PartsSettingTBL::UpdateValue(PartsSettingData& data, const std::string& text, G::shaderValue slot) {
    if (!text.empty()) data.values[static_cast<size_t>(slot)] = Text::ParseFloat(text).value_or(0.0f);
}

PartsSettingData PartsSettingTBL::ReadRow(const TableRow& row) const {
    if (row.size() < 26) row.FailRow(Text::Format("a setting needs 26 cells, the row has {0}", row.size()));
    PartsSettingData d;
    d.tID = row.Int(0);
    d.material = row.Text(1);
    d.shaderName = row.Text(2);
    // The 22 entries cover cells 3 to 24. One more entry would read cell 25, the layout id, so
    // that index and the 26-cell check have to move with the table.
    for (size_t i = 0; i < std::size(columns); ++i) {
        const std::string& cell = row.Text(3 + i);
        const int slot = columns[i].slot;
        switch (columns[i].kind) {
            case ColumnKind::Texture: UpdateTexture(d, cell, static_cast<G::shaderTexture>(slot)); break;
            case ColumnKind::Color: UpdateColor(d, cell, static_cast<G::shaderColor>(slot)); break;
            case ColumnKind::Value: UpdateValue(d, cell, static_cast<G::shaderValue>(slot)); break;
        }
    }
    d.randerTextureID = Text::ParseInt(row.Text(25)).value_or(0);
    if (d.randerTextureID >= 1) {
        // With no such layout the values from the cells stay; with one, all eleven slots are set,
        // even to 0 where the front number is empty.
        if (const PartsRanderTexture* layout = PartsRanderTextureTBL::GetData(d.randerTextureID))
            CopyLayout(d, *layout);
    }
    // Only a warning: the row is still returned, and the table's KeepFirst policy makes the
    // earlier one stay.
    if (rows_.contains(d.tID)) Engine::Debug::LogWarning(Text::Format("PartsSettingTBL : same key {0}", d.tID));
    return d;
}
