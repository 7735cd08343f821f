#include "tables/card/PlayerReportPitcherTBL.h"

#include "tables/TableUtil.h"

PlayerReportPitcherData PlayerReportPitcherTBL::ReadRow(const TableRow& row) const {
    PlayerReportPitcherData data;
    data.reportPitcherTID = row.Int(0);
    // Columns 1 to 13 are entries 1 to 13; entry 0 has no column.
    ReadIntCells(row, 1, std::span<int>(data.courseWeight).subspan(1));
    ReadIntCells(row, 14, std::span<int>(data.pitchWeight));
    return data;
}
