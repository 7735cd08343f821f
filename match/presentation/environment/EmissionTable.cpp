/*
 * Writes the row for a key to a material or to an object's matching material, without blending
 * toward the next time index. Row masks the key first: with mask 0F00003F, key 02030105 finds the
 * row 02000005.
 */
#include "match/presentation/environment/EmissionTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool EmissionTable::Apply(int setkey, Engine::Material* material) const {
    const Emission* row = Row(setkey);
    // Without a row nothing is written, and the material keeps its present look.
    return row && Emission::Set(material, *row);
}

bool EmissionTable::Apply(int setkey, Engine::GameObject* object) const {
    const Emission* row = Row(setkey);
    return row && Emission::Set(object, mtrl, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::EmissionTable, "Vesk.Models.Graphics.EmissionTable", GR::EnvKey) {
    f.Field("mask", &GR::EmissionTable::mask);
    f.Field("datas", &GR::EmissionTable::datas);
    f.Field("obj", &GR::EmissionTable::obj);
    f.Field("mtrl", &GR::EmissionTable::mtrl);
}
