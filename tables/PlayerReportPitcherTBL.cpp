/*
 * Loads pitchers' reports into dicData_ and returns them by card id, logging a miss. The cells
 * after the id fill two arrays in turn, whose sizes fix the columns that LoadData reads.
 */
#include "tables/PlayerReportPitcherTBL.h"

#include "tables/TableUtil.h"

std::string PlayerReportPitcherTBL::ToString() const {
    return Text::Format("PlayerReportPitcherTBL({0})", dicData_.size());
}

bool PlayerReportPitcherTBL::Initialize() { return LoadData("TBL", "PlayerReportPitcher"); }

const PlayerReportPitcherData* PlayerReportPitcherTBL::GetData(int cardTID) {
    const PlayerReportPitcherTBL& self = Inst();
    return FindRowOrLog(self.dicData_, cardTID, self, "[TBL] {0} : player({1}) is not exists!");
}

bool PlayerReportPitcherTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerReportPitcherData data;
        data.reportPitcherTID = row.Int(0);
        // Columns 1 to 13 are entries 1 to 13; entry 0 has no column.
        ReadIntCells(row, 1, std::span<int>(data.courseWeight).subspan(1));
        // Thirteen course weights end at column 13, so the eight pitch weights take columns 14 to
        // 21. Resizing courseWeight would move this start.
        ReadIntCells(row, 14, std::span<int>(data.pitchWeight));
        AddUniqueRow(dicData_, data.reportPitcherTID, data, row);
    });
}
