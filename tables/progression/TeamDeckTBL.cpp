/*
 * Reads a deck line by column position into its opening condition, the text for it and the cost.
 */
#include "tables/progression/TeamDeckTBL.h"

TeamDeckData TeamDeckTBL::ReadRow(const TableRow& row) {
    TeamDeckData data;
    data.teamGroupTID = row.Int(0);
    data.openType = static_cast<TeamBuff::DeckOpenType>(row.Int(1));
    data.openValue = row.Int(2);
    data.openStringID = row.Int(3);
    data.costType = row.Int(4);
    data.costValue = row.Int(5);
    return data;
}
