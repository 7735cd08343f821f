/*
 * Loads each card's pitch slots and answers by card, or by card and pitch. GetBallStat builds on
 * GetData, so an unknown card is logged there, while a known card without the pitch gives null
 * with no message of its own.
 */
#include "tables/PlayerBallStatTBL.h"

#include "tables/TableUtil.h"

namespace {

constexpr size_t CellsPerSlot = 7;  // the pitch id and its six values

}  // namespace

std::string PlayerBallStatTBL::ToString() const { return Text::Format("PlayerBallStatTBL({0})", dicData_.size()); }

bool PlayerBallStatTBL::Initialize() { return LoadData("TBL", "PlayerBallStat"); }

const PlayerBallStatData* PlayerBallStatTBL::GetData(int cardTID) {
    const PlayerBallStatTBL& self = Inst();
    return FindRowOrLog(self.dicData_, cardTID, self, "[TBL] {0} : player({1}) is not exists!");
}

const PlayerPitchStat* PlayerBallStatTBL::GetBallStat(int cardTID, int pitchTID) {
    const PlayerBallStatData* data = GetData(cardTID);
    if (!data) return nullptr;
    return FirstRow(std::span<const PlayerPitchStat>(data->ballStat),
                    [pitchTID](const PlayerPitchStat& slot) { return slot.isValid() && slot.pitchTID == pitchTID; });
}

bool PlayerBallStatTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerBallStatData data;
        data.cardTID = row.Int(0);
        for (size_t slot = 0; slot < data.ballStat.size(); ++slot) {
            // Cell 0 is the card id, so slot 0 starts at cell 1 and slot 1 at cell 8. The last
            // slot, 7, starts at cell 50 and its values end at cell 56.
            const size_t first = 1 + CellsPerSlot * slot;
            PlayerPitchStat& pitch = data.ballStat[slot];
            pitch.pitchTID = row.Int(first);
            ReadIntCells(row, first + 1, std::span<int>(pitch.stats));
        }
        // Copied before the move, as the key is still needed in the same call that takes the row.
        const int id = data.cardTID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
