/*
 * Puts the ambient colour stored under a key into the scene, and registers the table's serialized
 * fields.
 */
#include "match/presentation/environment/AmbientTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool AmbientTable::Apply(int setkey) const {
    const Ambient* row = Row(setkey);
    // Without a row the light stays as it is and the result is false.
    return row && Ambient::Set(*row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::AmbientTable, "Vesk.Models.Graphics.AmbientTable", GR::EnvKey) {
    f.Field("mask", &GR::AmbientTable::mask);
    f.Field("datas", &GR::AmbientTable::datas);
}
