/*
 * Loads batters' reports into dicData_ and returns them by card id, logging a miss. Each row is
 * split between two arrays, so the column ranges in LoadData must follow the array sizes.
 */
#include "tables/PlayerReportBatterTBL.h"

#include "tables/TableUtil.h"

std::string PlayerReportBatterTBL::ToString() const {
    return Text::Format("PlayerReportBatterTBL({0})", dicData_.size());
}

bool PlayerReportBatterTBL::Initialize() { return LoadData("TBL", "PlayerReportBatter"); }

const PlayerReportBatterData* PlayerReportBatterTBL::GetData(int cardTID) {
    const PlayerReportBatterTBL& self = Inst();
    return FindRowOrLog(self.dicData_, cardTID, self, "[TBL] {0} : player({1}) is not exists!");
}

bool PlayerReportBatterTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerReportBatterData data;
        data.reportBatterTID = row.Int(0);
        // Columns 1 to 9 are the zones Top_left 1 to Bottom_right 9; entry 0 is no zone.
        ReadIntCells(row, 1, std::span<int>(data.courseAVG).subspan(1));
        // The nine zones end at column 9, so the eight hit weights take columns 10 to 17. Resizing
        // courseAVG would move this start.
        ReadIntCells(row, 10, std::span<int>(data.hitWeight));
        AddUniqueRow(dicData_, data.reportBatterTID, data, row);
    });
}
