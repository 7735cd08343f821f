/*
 * Fills one motion record from cells 0 to 18 of a row by fixed position, so a column inserted in
 * the data file shifts every later field unless the numbers here move with it.
 */
#include "tables/motion/DHitCatchMotionInfoTBL.h"

DHitCatchMotionInfo DHitCatchMotionInfoTBL::ReadRow(const TableRow& row) const {
    DHitCatchMotionInfo data;
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    data.CommonEndMotionTime = row.Float(4);
    // The enumerated cells are stored as read, with no check that the number is a member, unlike
    // the condition types.
    data.HasEndMotion = row.Int(5);
    data.MoveType = row.Int(6);
    data.RunMotion = row.Int(7);
    data.RotateType = row.Int(8);
    data.CatchEndType = row.Int(9);
    data.ActStartPosAdjustX = row.Float(10);
    data.ActStartPosAdjustZ = row.Float(11);
    data.CatchPosAdjustX = row.Float(12);
    data.CatchPosAdjustZ = row.Float(13);
    data.ActStartAdjustDist = row.Float(14);
    data.DelayRotateType = row.Int(15);
    data.SecondMoveTime = row.Float(16);
    data.IsHandCatch = row.Flag(17);
    data.IsDivingCatch = row.Flag(18);
    return data;
}
