/*
 * Reads a card's eight pitch slots from one flat row and finds a pitch among them. An unknown card
 * and a pitch the card lacks both give null.
 */
#include "tables/card/PlayerBallStatTBL.h"

#include "tables/TableUtil.h"

namespace {

constexpr size_t CellsPerSlot = 7;  // the pitch id and its six values

}  // namespace

const PlayerPitchStat* PlayerBallStatTBL::GetBallStat(int cardTID, int pitchTID) {
    const PlayerBallStatData* data = GetData(cardTID);
    if (!data) return nullptr;
    return FirstRow(std::span<const PlayerPitchStat>(data->ballStat),
                    [pitchTID](const PlayerPitchStat& slot) { return slot.isValid() && slot.pitchTID == pitchTID; });
}

PlayerBallStatData PlayerBallStatTBL::ReadRow(const TableRow& row) const {
    PlayerBallStatData data;
    data.cardTID = row.Int(0);
    for (size_t slot = 0; slot < data.ballStat.size(); ++slot) {
        // Cell 0 is the card id, so slot 2 starts at 1 + 7 * 2 = 15, with its values in cells 16
        // to 21.
        const size_t first = 1 + CellsPerSlot * slot;
        PlayerPitchStat& pitch = data.ballStat[slot];
        pitch.pitchTID = row.Int(first);
        ReadIntCells(row, first + 1, std::span<int>(pitch.stats));
    }
    return data;
}
