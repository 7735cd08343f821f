/*
 * Looks up pitches by id and reads their rows, with ids below 1 answered before the base lookup is
 * reached.
 */
#include "tables/define/PlayerDefinePitchTBL.h"

#include "tables/TableUtil.h"

const PlayerDefinePitch* PlayerDefinePitchTBL::GetData(int tID) {
    if (tID < 1) return nullptr;
    return KeyedTable::GetData(tID);
}

PlayerDefinePitch PlayerDefinePitchTBL::ReadRow(const TableRow& row) const {
    PlayerDefinePitch data;
    data.tID = row.Int(0);
    data.ballKind = static_cast<BallKind>(row.Int(1));
    // Column 2 is never read, whatever it holds.
    data.ballString = row.Int(3);
    data.commonString = row.Int(4);
    data.animation = row.Text(5);
    data.pitchTurn = row.Byte(6);
    // The sections start at column 7 and pitchStartX100 reads column 13, which leaves room for six
    // cells; a longer array would take in the start positions as well.
    for (size_t i = 0; i < data.pitchStatSection.size(); ++i) data.pitchStatSection[i] = row.Byte(7 + i);
    data.pitchStartX100 = row.Float(13);
    data.pitchStartX40 = row.Float(14);
    data.pitchStartY100 = row.Float(15);
    data.pitchStartY40 = row.Float(16);
    data.pitchDistanceOffset = row.Float(17);
    return data;
}
