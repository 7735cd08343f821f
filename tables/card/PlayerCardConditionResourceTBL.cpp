/*
 * Builds a record from columns 0 and 1; its state then serves as the key.
 */
#include "tables/card/PlayerCardConditionResourceTBL.h"

#include "tables/TableUtil.h"

PlayerCardConditionResourceData PlayerCardConditionResourceTBL::ReadRow(const TableRow& row) const {
    PlayerCardConditionResourceData data;
    data.state = row.Int(0);
    data.rescID = row.Text(1);
    return data;
}
