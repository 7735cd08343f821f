/*
 * Fills one throw-catching motion record from cells 0 to 11 of a row by fixed position; the adjust
 * values are read even when CatchPosAdjust is off, so they may be set yet unused.
 */
#include "tables/motion/DThrowCatchMotionInfoTBL.h"

DThrowCatchMotionInfo DThrowCatchMotionInfoTBL::ReadRow(const TableRow& row) const {
    DThrowCatchMotionInfo data;
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    data.EndMotionTime = row.Float(4);
    data.AttachToHand = row.Flag(5);
    data.CatchPosAdjust = row.Flag(6);
    data.XAdjust = row.Float(7);
    data.YAdjust = row.Float(8);
    data.ZAdjust = row.Float(9);
    data.AdjustCalcType = row.Int(10);
    data.End_RotationToMound = row.Flag(11);
    return data;
}
