/*
 * Fills a gradient with its own id and two colour ids, without resolving the colours.
 */
#include "tables/content/ContentsGradientTBL.h"

#include "tables/TableUtil.h"

ContentsGradientData ContentsGradientTBL::ReadRow(const TableRow& row) const {
    ContentsGradientData data;
    data.TID = row.Int(0);
    data.colorTID_Top = row.Int(1);
    data.colorTID_Bottom = row.Int(2);
    return data;
}
