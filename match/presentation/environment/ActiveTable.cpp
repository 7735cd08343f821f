/*
 * Registers the table of on/off rows; mask and datas are inherited, obj is the table's own.
 */
#include "match/presentation/environment/ActiveTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::ActiveTable, "Vesk.Models.Graphics.ActiveTable", GR::EnvKey) {
    f.Field("mask", &GR::ActiveTable::mask);
    f.Field("datas", &GR::ActiveTable::datas);
    f.Field("obj", &GR::ActiveTable::obj);
}
