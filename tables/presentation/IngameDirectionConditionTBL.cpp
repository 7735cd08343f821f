/*
 * Reads one cut-scene row of twenty cells; the header's KeyOf and Join then file it by type and by
 * link.
 */
#include "tables/presentation/IngameDirectionConditionTBL.h"

#include "base/TableRow.h"

IngameDirectionConditionData IngameDirectionConditionTBL::ReadRow(const TableRow& row) {
    IngameDirectionConditionData data;
    data.type = row.Enum<IngameDirectionType>(0);
    data.directionLink = row.Int(1);
    data.stadium = row.Int(2);
    data.camType = row.Text(3);
    data.camTarget = row.Int(4);
    data.directionTime = row.Float(5);
    data.SetAllDeactive = row.Flag(6);
    data.motionPlayer = row.Int(7);
    data.partsType = row.Enum<DirectionPlayerPartsType>(8);
    data.motion = row.Text(9);
    data.SetPositionType = row.Enum<DirectionSetPositionType>(10);
    data.situationID = row.Int(11);
    for (std::size_t i = 0; i < data.condition.size(); ++i) {
        // Conditions and values alternate: i = 0 reads cells 12 and 13, i = 2 reads 16 and 17. A
        // larger conditionCount would run into cell 18, the follow-up.
        data.condition[i] = row.Int(12 + i * 2);
        data.conditionValue[i] = row.Int(13 + i * 2);
    }
    // An empty or one-character cell is not parsed and leaves nextDirection at None.
    if (row.Text(18).size() > 1) data.nextDirection = row.Enum<IngameDirectionType>(18);
    data.probability = row.Int(19);
    return data;
}
