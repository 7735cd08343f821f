/*
 * Finds the row of a key and writes it to a probe, and registers the table's fields. Apply returns
 * false when either the row or the probe is missing.
 */
#include "match/presentation/environment/ReflectionTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool ReflectionTable::Apply(Engine::ReflectionProbe* probe, int setkey) const {
    const Reflection* row = Row(setkey);
    return row && Reflection::Set(probe, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::ReflectionTable, "Vesk.Models.Graphics.ReflectionTable", GR::EnvKey) {
    f.Field("mask", &GR::ReflectionTable::mask);
    f.Field("datas", &GR::ReflectionTable::datas);
    f.Field("obj", &GR::ReflectionTable::obj);
}
