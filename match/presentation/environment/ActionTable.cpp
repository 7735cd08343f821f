/*
 * Finds an action row by key and fires its event, and registers the table's serialized fields.
 */
#include "match/presentation/environment/ActionTable.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool ActionTable::Apply(int setkey) {
    // Not const, because Action::Set takes the row by mutable reference.
    Action* row = Row(setkey);
    return row && Action::Set(*row);
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::ActionTable, "Vesk.Models.Graphics.ActionTable", GR::EnvKey) {
    f.Field("mask", &GR::ActionTable::mask);
    f.Field("datas", &GR::ActionTable::datas);
    f.Field("obj", &GR::ActionTable::obj);
}
