/*
 * Turns a row into the look of an enchant band, thirteen cells by fixed position. Columns 3 to 10
 * are pairs, a name and then its _FX name, in the order strok_L, strok_S, mark_L, mark_S.
 */
#include "tables/define/PlayerDefineEnchantTBL.h"

#include "tables/TableUtil.h"

PlayerDefineEnchantData PlayerDefineEnchantTBL::ReadRow(const TableRow& row) const {
    PlayerDefineEnchantData data;
    data.tID = row.Int(0);
    data.min = row.Int(1);
    data.max = row.Int(2);
    data.strok_L = row.Text(3);
    data.strok_L_FX = row.Text(4);
    data.strok_S = row.Text(5);
    data.strok_S_FX = row.Text(6);
    data.mark_L = row.Text(7);
    data.mark_L_FX = row.Text(8);
    data.mark_S = row.Text(9);
    data.mark_S_FX = row.Text(10);
    data.labelColorID = row.Int(11);
    data.labelOptionID = row.Int(12);
    return data;
}
