/*
 * Looks up the row for a masked key and writes it to a light, given directly or found on an
 * object. The row is used as stored; Bring is the call that interpolates.
 */
#include "match/presentation/environment/LightTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool LightTable::Apply(int setkey, Engine::Light* light) const {
    const LightData* row = Row(setkey);
    // False means either no row or no light.
    return row && LightData::Set(light, *row);
}

bool LightTable::Apply(int setkey, Engine::GameObject* object) const {
    const LightData* row = Row(setkey);
    return row && LightData::Set(object, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::LightTable, "Vesk.Models.Graphics.LightTable", GR::EnvKey) {
    f.Field("mask", &GR::LightTable::mask);
    f.Field("datas", &GR::LightTable::datas);
    f.Field("obj", &GR::LightTable::obj);
}
