/*
 * Looks up the row for a masked key and writes its blend to a material, an object's materials or a
 * given list. A key without a row gives false and changes nothing.
 */
#include "match/presentation/environment/LightMapTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool LightMapTable::Apply(int setkey, Engine::Material* material) const {
    const LightMap* row = Row(setkey);
    return row && LightMap::Set(material, *row);
}

bool LightMapTable::Apply(int setkey, Engine::GameObject* object) const {
    const LightMap* row = Row(setkey);
    return row && LightMap::Set(object, *row);
}

bool LightMapTable::Apply(int setkey, const MaterialList& materials) const {
    const LightMap* row = Row(setkey);
    // Once a row is found the result is true, even for an empty list.
    return row && LightMap::Set(materials, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::LightMapTable, "Vesk.Models.Graphics.LightMapTable", GR::EnvKey) {
    f.Field("mask", &GR::LightMapTable::mask);
    f.Field("datas", &GR::LightMapTable::datas);
    f.Field("obj", &GR::LightMapTable::obj);
}
