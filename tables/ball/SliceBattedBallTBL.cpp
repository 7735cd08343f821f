/*
 * Reads one cell as a real number through the shared helper.
 */
#include "tables/ball/SliceBattedBallTBL.h"

#include "tables/rules/RealCell.h"

std::optional<float> SliceBattedBallTBL::ReadCell(const TableRow& row, std::size_t col) {
    return ReadRealCell<SliceBattedBallData>(Inst(), row, col);
}
