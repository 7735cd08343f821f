#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "tables/UIColor.h"

#include <string>
#include <string_view>

// A named colour of the UI, alpha always 1.
struct ContentsColorData {
    int TID = 0;
    std::string name;
    Engine::Color color = Engine::Color::white;
    UIColor uiColor;        // each channel x 255, truncated
    std::string haxColor;   // "RRGGBB" of uiColor, upper case
};

// "ContentsColor" by id, in file order. The UI colour theme copies every row at each start-up.
class ContentsColorTBL : public KeyedTable<ContentsColorTBL, int, ContentsColorData> {
public:
    static constexpr std::string_view fileName = "ContentsColor";
    static constexpr std::string_view description = "ContentsColorTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : ContentsColorData({1}) is not exists!";

    // White after the miss line when the id has no row.
    static Engine::Color GetColor(int id);
    static UIColor GetUIColor(int id);
    // "ffffff" (small letters) after the miss line when the id has no row.
    static std::string GetHaxColor(int id);
    // "[RRGGBB]text[-]" in the colour of the id, white when missing.
    static std::string GetString(int id, std::string_view text);
    static const OrderedMap<int, ContentsColorData>& GetDicData() { return Inst().rows_; }

    ContentsColorData ReadRow(const TableRow& row) const;
    static int KeyOf(const ContentsColorData& data) { return data.TID; }

protected:
    ContentsColorTBL() = default;
};
