#pragma once

#include "base/KeyedTable.h"
#include "engine/math/Color32.h"

#include <string_view>

struct PartsColorData {
    int TID = 0;
    Engine::Color32 color{255, 255, 255, 255};
};

// "PartsColor": the colours that material settings name by id, in file order.
class PartsColorTBL : public KeyedTable<PartsColorTBL, int, PartsColorData> {
public:
    static constexpr std::string_view fileName = "PartsColor";
    static constexpr std::string_view description = "PartsColorTBL({0})";

    static PartsColorData ReadRow(const TableRow& row);
    static int KeyOf(const PartsColorData& row) { return row.TID; }

    // True with the row's colour; false with opaque white, without a log.
    static bool GetColor(int tid, Engine::Color32& color);
    static const RowMap& GetDicData() { return rows(); }

protected:
    PartsColorTBL() = default;
};
