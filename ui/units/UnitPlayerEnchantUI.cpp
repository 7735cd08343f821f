/*
 * Shows an enchant level as plain text and gives UnitS::PlayerEnchant its access to the text and
 * the image of the enchant widget.
 */
#include "ui/units/UnitPlayerEnchantUI.h"

#include "base/Format.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitS.h"

#include <string>

VESK_COMPONENT(Unit::UnitPlayerEnchantUI, "Unit.UnitPlayerEnchantUI", Engine::MonoBehaviour) {
    f.Field("text_enchantValue", &Unit::UnitPlayerEnchantUI::text_enchantValue);
    f.Field("img_enchant", &Unit::UnitPlayerEnchantUI::img_enchant);
    f.Field("img_enchantIcon", &Unit::UnitPlayerEnchantUI::img_enchantIcon);
}

namespace Unit {

void UnitPlayerEnchantUI::SetValue(int enchant) { UIUtil::SetText(text_enchantValue.get(), "{0}", enchant); }

// This accessor and the next return null when uiEnchant is not set, so a caller must check the
// result.
Engine::Text* UnitS::PlayerEnchant::text_EnchantValue() const {
    return uiEnchant ? uiEnchant->text_enchantValue.get() : nullptr;
}

Engine::Image* UnitS::PlayerEnchant::img_Enchant() const { return uiEnchant ? uiEnchant->img_enchant.get() : nullptr; }

}  // namespace Unit
