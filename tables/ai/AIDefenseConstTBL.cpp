/*
 * Hands each cell to the shared real-number reader, typed by the enum.
 */
#include "tables/ai/AIDefenseConstTBL.h"

#include "tables/rules/RealCell.h"

std::optional<float> AIDefenseConstTBL::ReadCell(const TableRow& row, std::size_t col) {
    return ReadRealCell<AIDefenseConstantsType>(Inst(), row, col);
}
