/*
 * Builds a rule row from nine cells, passed positionally in the constructor's parameter order.
 */
#include "tables/rules/PlaySettingTypeTBL.h"

PlaySettingData PlaySettingTypeTBL::ReadRow(const TableRow& row) const {
    return {row.Int(0),        row.Int(1), row.Int(2), row.FlagAbove0(3), row.Int(4),
            row.Int(5),        row.FlagAbove0(6), row.Int(7), row.Int(8)};
}
