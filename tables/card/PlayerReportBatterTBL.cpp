#include "tables/card/PlayerReportBatterTBL.h"

#include "tables/TableUtil.h"

PlayerReportBatterData PlayerReportBatterTBL::ReadRow(const TableRow& row) const {
    PlayerReportBatterData data;
    data.reportBatterTID = row.Int(0);
    // Columns 1 to 9 are the zones Top_left 1 to Bottom_right 9; entry 0 is no zone.
    ReadIntCells(row, 1, std::span<int>(data.courseAVG).subspan(1));
    ReadIntCells(row, 10, std::span<int>(data.hitWeight));
    return data;
}
