/*
 * Fills a list of caption widgets from their string ids and hands out entries by index for the Set
 * templates, which rewrite single captions.
 */
#include "ui/units/UnitStringUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"

VESK_TYPE(Unit::UnitS::String, "Unit.UnitS.String", void) {
    f.Field("txtStrings", &Unit::UnitS::String::txtStrings);
    f.Field("stringID", &Unit::UnitS::String::stringID);
}

VESK_COMPONENT(Unit::UnitStringUI, "Unit.UnitStringUI", UIBase) { f.Field("mStrings", &Unit::UnitStringUI::mStrings); }

namespace Unit {

void UnitStringUI::Apply() {
    for (const UnitS::String& entry : mStrings) UIUtil::SetText(entry.txtStrings.get(), entry.stringID);
}

// The pointer goes straight into mStrings, so it must not be kept across a change to the list's
// size.
UnitS::String* UnitStringUI::At(int index) {
    if (index < 0 || index >= static_cast<int>(mStrings.size())) return nullptr;
    return &mStrings[static_cast<size_t>(index)];
}

}  // namespace Unit
