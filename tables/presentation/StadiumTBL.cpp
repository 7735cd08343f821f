/*
 * Parses stadium lines and picks out the stadiums marked as used. The TID query walks the keyed
 * map while the first-used query walks the list, so after Destroy the former comes back empty and
 * the latter can still find a row.
 */
#include "tables/presentation/StadiumTBL.h"

#include "base/Format.h"
#include "base/TableRow.h"

std::vector<int> StadiumTBL::GetUsableStadiumTIDs() {
    const StadiumTBL& self = Inst();
    std::vector<int> tids;
    tids.reserve(self.rows_.size());
    for (const auto& [tid, row] : self.rows_) {
        if (row.isUsed) tids.push_back(tid);
    }
    return tids;
}

const StadiumData* StadiumTBL::GetFirstUsedData() {
    // File order decides which used stadium wins. The pointer leads into the list, so the next
    // Initialize invalidates it.
    for (const StadiumData& row : Inst().listData_) {
        if (row.isUsed) return &row;
    }
    return nullptr;
}

StadiumData StadiumTBL::ReadRow(const TableRow& row) {
    // Checked before any cell is read, so a short or long line is reported by its cell count.
    if (row.size() != ColumnCount) {
        row.FailRow(Text::Format("a stadium line has {0} cells, not {1}", row.size(), ColumnCount));
    }
    StadiumData d;
    d.TID = row.Int(0);
    d.info.name = row.Text(1);
    d.info.regionName = row.Text(2);
    d.nameStringTID = row.Int(3);
    d.resource = row.Text(4);
    d.icon = row.Text(5);
    d.info.seatCount = row.Int(6);
    d.info.penceL = row.Float(7);
    d.info.penceC = row.Float(8);
    d.info.penceR = row.Float(9);
    d.info.length = row.Float(10);
    d.info.home = row.Int(11);
    d.info.szInitial = row.Text(12);
    d.isUsed = row.Flag(13);
    d.info.isDome = row.Flag(14);
    d.display.HRFlashPath = row.Text(15);
    d.display.HRFirePath = row.Text(16);
    d.display.displayPath = row.Text(17);
    d.display.timePath = row.Text(18);
    d.lens.path_day = row.Text(19);
    d.lens.path_night = row.Text(20);
    d.lens.changeInning = row.Int(21);
    return d;
}
