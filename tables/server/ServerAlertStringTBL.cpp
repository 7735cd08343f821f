/*
 * Reads one alert row; its first cell is the result code used as key.
 */
#include "tables/server/ServerAlertStringTBL.h"

ServerAlertStringData ServerAlertStringTBL::ReadRow(const TableRow& row) const {
    ServerAlertStringData data;
    data.TID = row.Int(0);
    data.value = row.Text(1);
    data.type = row.Int(2);
    return data;
}
