#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/TableRow.h"

#include <string>
#include <string_view>
#include <vector>

// Positions of the stadium configuration list.
VESK_ENUM(StadiumConfigType, int, (DefaultTID_Drav, 0), (DefaultTID_Zorb, 1), (DefaultTID_Quenx, 2), (BlendSpeed, 3),
          (EndInning, 4), (Day2NightInning, 5), (Blend_Top_1, 6), (Blend_Bottom_1, 7), (Blend_Top_2, 8),
          (Blend_Bottom_2, 9), (Blend_Top_3, 10), (Blend_Bottom_3, 11), (Blend_Top_4, 12), (Blend_Bottom_4, 13),
          (Blend_Top_5, 14), (Blend_Bottom_5, 15), (Blend_Top_6, 16), (Blend_Bottom_6, 17), (Blend_Top_7, 18),
          (Blend_Bottom_7, 19), (Blend_Top_8, 20), (Blend_Bottom_8, 21), (Blend_Top_9, 22), (Blend_Bottom_9, 23),
          (total, 24))

// "StadiumConfig": the first cell of every line as a number, in file order; the editions'
// default stadium TIDs among them. A list, not a line of slots: the positions it holds are those
// the file reaches.
class StadiumConfigTBL : public ListTable<StadiumConfigTBL, float> {
public:
    static constexpr std::string_view fileName = "StadiumConfig";
    static constexpr std::string_view description = "StadiumConfigTBL({0})";

    // A load starts the list again.
    bool Initialize() override {
        lstData.clear();
        return ListTable::Initialize();
    }
    static float ReadRow(const TableRow& row) { return row.Float(0); }

    using ListTable::GetData;
    // 0, with the error logged, for a position the file does not reach.
    static float GetData(int index);
    static float GetData(StadiumConfigType type) { return GetData(static_cast<int>(type)); }
    // Half 0 is the top of the inning, any other the bottom.
    static float GetBlendingInningData(int inning, int half);

protected:
    StadiumConfigTBL() = default;
};
