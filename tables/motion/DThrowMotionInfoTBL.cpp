/*
 * Fills one throw motion record from cells 0 to 9 of a row by fixed position.
 */
#include "tables/motion/DThrowMotionInfoTBL.h"

DThrowMotionInfo DThrowMotionInfoTBL::ReadRow(const TableRow& row) const {
    DThrowMotionInfo data;
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    data.BeforeDelay = row.Float(4);
    data.RotateType = row.Int(5);
    data.RotateStartDelay = row.Float(6);
    // A negative time is kept as read; turning it into a real duration is left to the user of the
    // record.
    data.RotateTime = row.Float(7);
    data.IsAttachBall = row.Flag(8);
    data.IsGloveThrow = row.Flag(9);
    return data;
}
