#pragma once

#include "base/KeyedTable.h"
#include "base/TableRow.h"

#include <string>
#include <string_view>
#include <vector>

// One tendency tree: its style name, shown as it stands, and its layout asset in "UI/PlayerTendency".
struct PlayerTendencyDefineData {
    int tendencyID = 0;
    std::string tendencyName;
    std::string tendencyPrefab;
};

// "TendencyDefine" in file order.
class TendencyDefineTBL : public ListTable<TendencyDefineTBL, PlayerTendencyDefineData> {
public:
    static constexpr std::string_view fileName = "TendencyDefine";
    static constexpr std::string_view description = "TendencyDefineTBL({0})";

    static PlayerTendencyDefineData ReadRow(const TableRow& row);

    // The first row of the tree; null, and the miss logged.
    static const PlayerTendencyDefineData* GetData(int tendencyID);

protected:
    TendencyDefineTBL() = default;
};
