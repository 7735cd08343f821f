#include "tables/card/PlayerPositionTBL.h"

#include "base/play/PlayerPosition.h"
#include "tables/TableUtil.h"

namespace {

// Columns 1 to 11 hold C, FB, SB, TB, SS, LF, CF, RF, SP, RP and CP: entries 2 to 12.
constexpr size_t FirstFilled = static_cast<size_t>(PlayerPosition::C);
constexpr size_t FilledCount = static_cast<size_t>(PlayerPosition::CP) - FirstFilled + 1;

}  // namespace

PlayerPositionData PlayerPositionTBL::ReadRow(const TableRow& row) const {
    PlayerPositionData data;
    data.TID = row.Int(0);
    ReadIntCells(row, 1, std::span<int>(data.position).subspan(FirstFilled, FilledCount));
    return data;
}
