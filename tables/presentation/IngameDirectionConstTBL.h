#pragma once

#include "base/EnumNames.h"
#include "base/SlotTable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

VESK_ENUM(eIngameDirectionConst, int, (CAMEREA_VIEWRATE_STRIKEOUT_BATTER_MYTEAM, 0),
          (CAMEREA_VIEWRATE_STRIKEOUT_PITCHER_MYTEAM, 1), (Max, 2))

// The design table "IngameDirectionConst": two integers from the first line of its file. Loaded
// for flows this client does not have.
class IngameDirectionConstTBL
    : public SlotTable<IngameDirectionConstTBL, eIngameDirectionConst, int,
                       static_cast<size_t>(eIngameDirectionConst::Max)> {
public:
    static constexpr std::string_view fileName = "IngameDirectionConst";
    // "HomerunDefineTBL(2)": the name every log line of this table uses.
    static constexpr std::string_view description = "HomerunDefineTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : type({1}) find failed!";

    static int ReadCell(const TableRow& row, size_t col) { return row.Int(col); }

protected:
    IngameDirectionConstTBL() = default;
};
