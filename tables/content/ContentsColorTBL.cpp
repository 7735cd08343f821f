/*
 * Reads named colours in three forms and looks them up by id, with a white fallback for a missing
 * row.
 */
#include "tables/content/ContentsColorTBL.h"

#include "tables/TableUtil.h"

Engine::Color ContentsColorTBL::GetColor(int id) {
    const ContentsColorData* row = GetData(id);
    return row ? row->color : Engine::Color::white;
}

UIColor ContentsColorTBL::GetUIColor(int id) {
    const ContentsColorData* row = GetData(id);
    return row ? row->uiColor : UIColor(255, 255, 255, 255);
}

std::string ContentsColorTBL::GetHaxColor(int id) {
    const ContentsColorData* row = GetData(id);
    return row ? row->haxColor : std::string("ffffff");
}

// A missing id still gets its tags, since GetUIColor supplies white.
std::string ContentsColorTBL::GetString(int id, std::string_view text) { return GetUIColor(id).ToString(text); }

ContentsColorData ContentsColorTBL::ReadRow(const TableRow& row) const {
    ContentsColorData data;
    data.TID = row.Int(0);
    data.name = row.Text(1);
    data.color = Engine::Color(row.Float(2), row.Float(3), row.Float(4), 1.0f);
    // The order matters, as each form derives from the one before: a cell of 0.5 gives channel
    // 127, then "7F".
    data.uiColor = UIColor(data.color.r, data.color.g, data.color.b);
    data.haxColor = data.uiColor.ToString();
    return data;
}
