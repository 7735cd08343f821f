/*
 * Applies the row of a key to the scene's sky. A null row is passed straight on, and SkyBox::Set
 * answers it with false.
 */
#include "match/presentation/environment/SkyBoxTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool SkyBoxTable::Apply(int setkey) const { return SkyBox::Set(Row(setkey)); }

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::SkyBoxTable, "Vesk.Models.Graphics.SkyBoxTable", GR::EnvKey) {
    f.Field("mask", &GR::SkyBoxTable::mask);
    f.Field("datas", &GR::SkyBoxTable::datas);
}
