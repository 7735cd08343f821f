/*
 * Finds the row of a key and sets its rotation on an object, and registers the table's fields.
 * Apply returns false without a row or an object.
 */
#include "match/presentation/environment/RotationTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool RotationTable::Apply(int setkey, Engine::GameObject* object) const {
    const Rotation* row = Row(setkey);
    return row && Rotation::Set(object, *row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::RotationTable, "Vesk.Models.Graphics.RotationTable", GR::EnvKey) {
    f.Field("mask", &GR::RotationTable::mask);
    f.Field("datas", &GR::RotationTable::datas);
    f.Field("obj", &GR::RotationTable::obj);
}
