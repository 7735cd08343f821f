/*
 * Loads each card's position values into dicData_ and returns them by card id. The file has no
 * columns for some positions, so LoadData writes into a part of the array only.
 */
#include "tables/PlayerPositionTBL.h"

#include "tables/PlayerPosition.h"
#include "tables/TableUtil.h"

namespace {

// Columns 1 to 11 hold C, FB, SB, TB, SS, LF, CF, RF, SP, RP and CP: entries 2 to 12.
constexpr size_t FirstFilled = static_cast<size_t>(PlayerPosition::C);
// Both ends count, hence the added one: 12 - 2 + 1 = 11 entries.
constexpr size_t FilledCount = static_cast<size_t>(PlayerPosition::CP) - FirstFilled + 1;

}  // namespace

std::string PlayerPositionTBL::ToString() const { return Text::Format("PlayerPositionTBL({0})", dicData_.size()); }

bool PlayerPositionTBL::Initialize() { return LoadData("TBL", "PlayerPosition"); }

const PlayerPositionData* PlayerPositionTBL::GetData(int positionID) {
    const PlayerPositionTBL& self = Inst();
    return FindRowOrLog(self.dicData_, positionID, self, "[TBL] {0} : positionID ({1}) is not exists!");
}

bool PlayerPositionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerPositionData data;
        data.TID = row.Int(0);
        // Column 1 lands in position[2] and column 11 in position[12]. Entries 0, 1 and 13 keep
        // the zero they were initialised with.
        ReadIntCells(row, 1, std::span<int>(data.position).subspan(FirstFilled, FilledCount));
        const int id = data.TID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
