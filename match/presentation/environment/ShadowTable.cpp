/*
 * Finds the row of a key and writes its colour to a material, and registers the table's fields.
 * Apply returns false when the row or the material is missing.
 */
#include "match/presentation/environment/ShadowTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool ShadowTable::Apply(int setkey, Engine::Material* material) const {
    const ShadowData* row = Row(setkey);
    return row && ShadowData::Set(material, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::ShadowTable, "Vesk.Models.Graphics.ShadowTable", GR::EnvKey) {
    f.Field("mask", &GR::ShadowTable::mask);
    f.Field("datas", &GR::ShadowTable::datas);
    f.Field("obj", &GR::ShadowTable::obj);
    f.Field("mtrl", &GR::ShadowTable::mtrl);
}
