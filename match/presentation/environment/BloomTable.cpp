/*
 * Writes the intensity stored under a key into the given bloom settings, and registers the table's
 * serialized fields.
 */
#include "match/presentation/environment/BloomTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool BloomTable::Apply(Engine::Bloom* bloom, int setkey) const {
    const BloomData* row = Row(setkey);
    // False for a missing row and also for a null bloom, which BloomData::Set refuses.
    return row && BloomData::Set(bloom, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::BloomTable, "Vesk.Models.Graphics.BloomTable", GR::EnvKey) {
    f.Field("mask", &GR::BloomTable::mask);
    f.Field("datas", &GR::BloomTable::datas);
    f.Field("obj", &GR::BloomTable::obj);
}
