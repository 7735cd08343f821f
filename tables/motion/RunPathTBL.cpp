/*
 * Builds one run section from a row of seventeen cells. The header's KeyOf and Join then file it
 * by kind and by the base the run started from.
 */
#include "tables/motion/RunPathTBL.h"

namespace {

// Takes x, y and z from adjacent cells, so the point at cell 3 ends at 5 and the next starts at 6.
Engine::Vector3 Point(const TableRow& row, size_t xCell) {
    return Engine::Vector3{row.Float(xCell), row.Float(xCell + 1), row.Float(xCell + 2)};
}

}  // namespace

RunPathData RunPathTBL::ReadRow(const TableRow& row) const {
    RunPathData data;
    data.type = static_cast<runPathType>(row.Int(0));
    data.stdBase = row.Int(1);
    data.sectionStartBase = row.Int(2);
    data.startPos = Point(row, 3);
    data.endPos = Point(row, 6);
    // The file gives each straight lead-in's angle before its distance.
    data.curveAngleMin = row.Float(9);
    data.curveDistMin = row.Float(10);
    data.linearAngleMin = row.Float(11);
    data.linearDistMin = row.Float(12);
    data.curveAngleMax = row.Float(13);
    data.curveDistMax = row.Float(14);
    data.linearAngleMax = row.Float(15);
    data.linearDistMax = row.Float(16);
    return data;
}
