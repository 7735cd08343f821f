/*
 * Writes the texts of an item or a money from its item table row. The Apply overloads all end in
 * the one taking an optional ItemUnit and a NameType, which looks up the row and sets name, theme
 * and description. The count label and the icon are outside that path and are changed through
 * SetItemCount, SetEmpty and SetPrefabPosition. Money is first mapped to an item id, so it follows
 * the same route.
 */
#include "ui/units/UnitItemUI.h"

#include "base/Format.h"
#include "club/items/ItemsUtility.h"
#include "tables/Utility.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitIconUI.h"

#include <string>

VESK_COMPONENT(Unit::UnitItemUI, "Unit.UnitItemUI", UIBase) {
    f.Field("txtName", &Unit::UnitItemUI::txtName);
    f.Field("txtCount", &Unit::UnitItemUI::txtCount);
    f.Field("txtTheme", &Unit::UnitItemUI::txtTheme);
    f.Field("txtDesc", &Unit::UnitItemUI::txtDesc);
    f.Field("unitIcon", &Unit::UnitItemUI::unitIcon);
    f.Field("goIconPrefab", &Unit::UnitItemUI::goIconPrefab);
    f.Field("goIconRoot", &Unit::UnitItemUI::goIconRoot);
}

namespace Unit {

namespace {

// For these effect types the two-argument Apply puts the number before the name; for others the
// name comes first.
bool IsMoneyLike(ItemEffectType type) {
    return type == ItemEffectType::Gold || type == ItemEffectType::Cash || type == ItemEffectType::AccountExp;
}

// Types other than cash and gold give 0, which then goes through the same table lookup as any
// other id.
int MoneyItemTID(MoneyType type) {
    if (type == MoneyType::Cash) return ItemTBL::cashTID();
    if (type == MoneyType::Gold) return ItemTBL::goldTID();
    return 0;
}

std::string NameText(const ItemData& row, int count, UnitItemUI::NameType nameType) {
    using NameType = UnitItemUI::NameType;
    const std::string name = row.itemName();
    const std::string number = Manage::Utility::GetNumberString(count);
    // Kept as a lambda so that the lookup by effect type runs only for the two layouts that use
    // it.
    const auto counted = [&] { return Items::Utility::GetItemCountByEffectType(row.TID, count).value_or(""); };
    switch (nameType) {
        case NameType::NAME: return name;
        case NameType::COUNT: return number;
        case NameType::xCOUNT: return counted();
        case NameType::NAMExCOUNT: return Text::Format("{0} {1}", name, counted());
        // The n0 format groups digits and drops decimals: 1500 of an item named Ball reads Ball x
        // 1,500, with the count in italics at size 22.
        case NameType::NAMEXCOUNTITARICFORCED: return Text::Format("{0} <i><size=22>x {1:n0}</size></i>", name, count);
        case NameType::MONEY: return Text::Format("{0} {1}", number, name);
        case NameType::NAMELINEXCOUNT: return Text::Format("{0}\nX{1}", name, number);
    }
    // Reached only by a value outside the enumerators.
    return std::string();
}

}  // namespace

void UnitItemUI::Apply(const std::optional<ItemUnit>& unit, NameType nameType) {
    const ItemData* row = unit ? ItemTBL::GetData(unit->itemTID) : nullptr;
    if (!row) return;
    SetItemName(*row, unit->itemCount, nameType);
    SetItemTheme("");
    SetItemDesc(row->itemDesc());
}

void UnitItemUI::Apply(int itemTID) { Apply(ItemUnit(itemTID, 1), NameType::NAME); }

void UnitItemUI::Apply(int itemTID, int count) {
    // The row is read here just to choose the layout; the call below looks it up again.
    const ItemData* row = ItemTBL::GetData(itemTID);
    if (!row) return;
    Apply(ItemUnit(itemTID, count), IsMoneyLike(row->itemEffectType) ? NameType::MONEY : NameType::NAMExCOUNT);
}

void UnitItemUI::Apply(int itemTID, int count, NameType nameType) { Apply(ItemUnit(itemTID, count), nameType); }

void UnitItemUI::Apply(MoneyType type) { Apply(type, 1, NameType::NAME); }

void UnitItemUI::Apply(MoneyType type, int amount) { Apply(type, amount, NameType::MONEY); }

void UnitItemUI::Apply(MoneyType type, int amount, NameType nameType) {
    Apply(ItemUnit(MoneyItemTID(type), amount), nameType);
}

void UnitItemUI::Apply(int itemTID, std::string_view name, std::string_view desc) {
    Apply(itemTID);
    // The given texts must follow Apply, which writes the table's own name and description. They
    // are shown even when the id has no row.
    SetItemName(name);
    SetItemDesc(desc);
}

void UnitItemUI::SetItemName(const ItemData& row, int count, NameType nameType) {
    // The check spares building the text when there is no label for it.
    if (txtName) UIUtil::SetText(txtName.get(), NameText(row, count, nameType));
}

void UnitItemUI::SetItemName(std::string_view text) { UIUtil::SetText(txtName.get(), text); }

void UnitItemUI::SetItemTheme(std::string_view text) { UIUtil::SetText(txtTheme.get(), text); }

void UnitItemUI::SetItemDesc(std::string_view text) { UIUtil::SetText(txtDesc.get(), text); }

// Theme, description and count keep their contents. No Apply overload turns the icon back on, so a
// caller showing an item afterwards has to do that.
void UnitItemUI::SetEmpty(std::string_view name) {
    if (unitIcon) unitIcon->SetActive(false);
    SetItemName(name);
}

void UnitItemUI::SetItemCount(int itemTID, int count) {
    UIUtil::SetText(txtCount.get(), Items::Utility::GetItemCountByEffectType(itemTID, count).value_or(""));
}

// Moves the icon before or after everything else under the same parent.
void UnitItemUI::SetPrefabPosition(bool first) {
    if (!unitIcon) return;
    Engine::Transform* t = unitIcon->transform();
    if (first) {
        t->SetAsFirstSibling();
    } else {
        t->SetAsLastSibling();
    }
}

}  // namespace Unit
