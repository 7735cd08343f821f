#pragma once

#include "base/KeyedTable.h"
#include "engine/math/Color32.h"

#include <string>
#include <string_view>

// A colour of the match screens, with its alpha.
struct InGameColorData {
    int TID = 0;
    std::string desc;
    Engine::Color32 color{255, 255, 255, 255};
};

// "InGameColor" by id, in file order. No lookup here writes a log line.
class InGameColorTBL : public KeyedTable<InGameColorTBL, int, InGameColorData> {
public:
    static constexpr std::string_view fileName = "InGameColor";
    static constexpr std::string_view description = "InGameColorTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : TID({1}) is not exists!";

    // False, and opaque white, when the id has no row.
    static bool GetColor(int id, Engine::Color32& color);
    static bool GetData(int id, const InGameColorData*& row);
    // The first row in file order whose colour equals `color` in all four channels.
    static bool GetData(Engine::Color32 color, const InGameColorData*& row);
    static const RowMap& GetDicData() { return rows(); }

    InGameColorData ReadRow(const TableRow& row) const;
    static int KeyOf(const InGameColorData& data) { return data.TID; }

protected:
    InGameColorTBL() = default;
};
