/*
 * Sorts positions into pitchers and the rest, and reads the name ids of a position. IsBatter is
 * the negation of IsPitcher, so a case added to this switch changes the answer of both.
 */
#include "tables/define/PlayerDefineMainPositionTBL.h"

#include "tables/TableUtil.h"

bool PlayerDefineMainPositionTBL::IsPitcher(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::P:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP: return true;
        default: return false;
    }
}

PlayerDefineMainPositionData PlayerDefineMainPositionTBL::ReadRow(const TableRow& row) const {
    PlayerDefineMainPositionData data;
    data.position = static_cast<PlayerPosition>(row.Int(0));
    data.stringID = row.Int(1);
    data.commonStrID = row.Int(2);
    return data;
}
