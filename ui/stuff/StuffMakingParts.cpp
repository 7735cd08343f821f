/*
 * Draws one recipe with a widget for each material it uses and decides whether it can be made.
 * Init prepares a pool of material widgets; each Apply returns the old ones, takes new ones,
 * compares held with needed counts, and only then sets the make button from the result. A tap on a
 * material goes from its widget to the recipe row by item id and comes back as a call to open the
 * tool tip. The make tap goes on to the owner's callback with the recipe.
 */
#include "ui/stuff/StuffMakingParts.h"

#include "base/SpriteAtlasType.h"
#include "club/account/UserInfo.h"
#include "club/goods/Prices.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAnchor.h"
#include "tables/Utility.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"

#include <algorithm>

VESK_COMPONENT(StuffMakingUnitUI, "StuffMakingUnitUI", UIBase) {
    f.Field("texture_Icon", &StuffMakingUnitUI::texture_Icon);
    f.Field("sprite_IconBG", &StuffMakingUnitUI::sprite_IconBG);
    f.Field("label_Count", &StuffMakingUnitUI::label_Count);
    f.Field("anchorLeft", &StuffMakingUnitUI::anchorLeft);
    f.Field("anchorRight", &StuffMakingUnitUI::anchorRight);
}

VESK_COMPONENT(StuffMakingItemUI, "StuffMakingItemUI", UIBase) {
    f.Field("unitRoot", &StuffMakingItemUI::unitRoot);
    f.Field("texture_Stuff", &StuffMakingItemUI::texture_Stuff);
    f.Field("sprite_StuffBG", &StuffMakingItemUI::sprite_StuffBG);
    f.Field("tooltipPivot", &StuffMakingItemUI::tooltipPivot);
    f.Field("btn_Make", &StuffMakingItemUI::btn_Make);
    f.Field("label_Make", &StuffMakingItemUI::label_Make);
    f.Field("label_Cost", &StuffMakingItemUI::label_Cost);
    f.Field("sprite_Cost", &StuffMakingItemUI::sprite_Cost);
}

namespace {

constexpr int MakingCountString = 1050601;
constexpr int MakeString = 1050602;
constexpr int ToolTipString = 1050608;
constexpr int ShortColor = 6;
constexpr int EnoughColor = 13;
constexpr int AffordColor = 99;
constexpr int PoolFirst = 5;
constexpr int PoolStep = 5;

// The constant exists only so that its initialiser runs at static initialisation and binds the
// handlers to their names; its value is not read.
[[maybe_unused]] const bool makingPartMethods = [] {
    Engine::Methods<StuffMakingUnitUI>::Register("OnClickUnit", &StuffMakingUnitUI::OnClickUnit);
    Engine::Methods<StuffMakingItemUI>::Register("OnClickMake", &StuffMakingItemUI::OnClickMake);
    Engine::Methods<StuffMakingItemUI>::Register("OnToolTip", &StuffMakingItemUI::OnToolTip);
    return true;
}();

// The held entry of that item among the items of the effect, or a record of none held.
std::shared_ptr<ItemBase> HeldOrNone(int itemID, ItemEffectType effect) {
    for (const auto& item : ItemManager::Inst().GetItemBaseList(effect)) {
        if (item && item->itemID() == itemID) return item;
    }
    // Never returns null, so a material the player lacks still gets a widget with its count;
    // StuffMakingUnitUI::Apply stops early on a null item.
    return std::make_shared<ItemBase>(itemID, 0, 0);
}

}  // namespace

void StuffMakingUnitUI::Apply(int needCount, const std::shared_ptr<ItemBase>& item) {
    // Kept for later taps: the tool tip text and the id reported by OnClickUnit both come from it.
    itemBase = item;
    if (!item) return;
    if (const ItemData* row = item->itemData) {
        UIUtil::SetRawImage(texture_Icon.get(), "Texture/ItemIcon", row->itemIcon);
        UIUtil::SetSpritePatchImage(sprite_IconBG.get(), SpriteAtlasType::Item, row->itemBG, false);
    }
    UIUtil::SetText(label_Count.get(), MakingCountString, item->itemCount, needCount);
    // Holding exactly the needed number is enough: 3 of 3 is satisfied, 2 of 3 is not. The recipe
    // row reads this flag in isSatisfied.
    isSatisfy = item->itemCount >= needCount;
    UIUtil::SetColor(label_Count.get(), isSatisfy ? EnoughColor : ShortColor);
}

void StuffMakingUnitUI::OnClickUnit() {
    // Without an item the id is 0, which matches no material of the row, since SetUnitItem only
    // makes widgets for ids above 0.
    if (onClickUnit) onClickUnit(itemBase ? itemBase->itemID() : 0);
}

void StuffMakingUnitUI::OpenToolTip() {
    const ItemData* row = itemBase ? itemBase->itemData : nullptr;
    if (!row) return;
    const std::string text = Manage::Utility::GetStringFormat(ToolTipString, row->itemName(), row->itemDesc());
    // isLeft picks the anchor here and the alignment below, so the two choices have to stay in
    // step. A missing anchor falls back to the widget itself.
    Engine::GameObject* anchor = isLeft ? anchorLeft.get() : anchorRight.get();
    toolTip = ToolTipUI::Active(anchor ? anchor : gameObject(), std::string_view(text),
                                isLeft ? ToolTipUI::AlignType::CenterLeft : ToolTipUI::AlignType::CenterRight, true, false, 1);
}

void StuffMakingItemUI::Init() {
    // Without the template goPool stays null and SetUnitItem draws no materials, while the
    // picture, the price and the button are still set.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("StuffManagerBoxUI", "StuffMakingUnitUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, PoolFirst, PoolStep);
    } else {
        Engine::Debug::LogError("[StuffMakingItemUI] the template StuffManagerBoxUI/StuffMakingUnitUI is missing");
    }
}

void StuffMakingItemUI::Apply(const StuffMakingData* recipe) {
    if (!recipe) return;
    // Only the address of the recipe is kept, and the taps read through it later; the materials
    // are copied.
    makingData = recipe;
    lstMaterial = recipe->lstMaterials;
    // The widgets have to be rebuilt before SetMakingBTN, which reads their isSatisfy flags.
    // SetStuffBox and SetMakingBTN use makingData without a test and rely on the null check above.
    SetUnitItem();
    SetStuffBox();
    SetMakingBTN();
}

void StuffMakingItemUI::SetUnitItem() {
    // The old widgets go back to the pool before new ones are taken; otherwise a row reused by the
    // scroll would pile up the materials of earlier recipes.
    if (goPool && unitRoot) goPool->Remove(unitRoot.get());
    lstUnit.clear();
    if (!goPool || !unitRoot) return;
    // A recipe's empty material places (item id 0) take no widget.
    std::vector<const StuffMaterialData*> used;
    // The collected pointers lead into lstMaterial, so that vector must not change until the loop
    // below is done.
    for (const StuffMaterialData& m : lstMaterial)
        if (m.tID > 0) used.push_back(&m);
    for (std::size_t i = 0; i < used.size(); ++i) {
        auto* unit = goPool->AddChild<StuffMakingUnitUI>(unitRoot.get());
        if (!unit) continue;
        // The first used material is looked up among the EquipRecipe items and the others among
        // the EquipItem ones. With material ids 0, 41, 0, 52, 53 the used ones are 41, 52 and 53:
        // 41 is searched as EquipRecipe although it stands second in the recipe, and 53, the last,
        // gets isLeft.
        const ItemEffectType effect = i == 0 ? ItemEffectType::EquipRecipe : ItemEffectType::EquipItem;
        unit->isLeft = i + 1 == used.size();
        unit->Apply(used[i]->count, HeldOrNone(used[i]->tID, effect));
        unit->onClickUnit = [this](int itemID) { OnClickUnit(itemID); };
        lstUnit.emplace_back(unit);
    }
}

void StuffMakingItemUI::SetStuffBox() {
    UIUtil::SetRawImage(texture_Stuff.get(), "Texture/StuffIcon", makingData->icon);
    UIUtil::SetSpritePatchImage(sprite_StuffBG.get(), SpriteAtlasType::Item, "C_BOX_ITEM_003", false);
}

// Every line held, and every item held as often as the whole recipe uses it: a recipe naming one
// item on two lines takes both counts, which each line alone does not show.
bool StuffMakingItemUI::isSatisfied() const {
    // An empty widget list passes this test, so without widgets the price check below decides
    // alone.
    if (!std::all_of(lstUnit.begin(), lstUnit.end(), [](const auto& u) { return !u || u->isSatisfy; })) return false;
    if (!makingData) return true;
    const Prices::Making price = Prices::StuffMaking(*makingData);
    // Say two lines want 3 and 4 of one item and 5 are held. Both widgets are satisfied, but the
    // price entry of 7 for that item fails, and the button stays disabled. An item with no held
    // record fails as well.
    return std::all_of(price.items.begin(), price.items.end(), [](const ItemUnit& item) {
        const std::shared_ptr<ItemBase> held = ItemManager::Inst().GetItemBase(item.itemTID);
        return held && held->itemCount >= item.itemCount;
    });
}

void StuffMakingItemUI::SetMakingBTN() {
    const Prices::Making price = Prices::StuffMaking(*makingData);
    UIUtil::SetText(label_Make.get(), MakeString);
    UIUtil::SetText(label_Cost.get(), Manage::Utility::GetMoneyText(price.money.amount));
    UIUtil::SetSpritePatchImage(sprite_Cost.get(), SpriteAtlasType::Item, Manage::Utility::GetMoneyString(makingData->moneyType), false);
    // Holding exactly the price counts as affordable.
    const bool afford = UserInfo::GetMoney(makingData->moneyType) >= price.money.amount;
    UIUtil::SetColor(label_Cost.get(), afford ? AffordColor : ShortColor);
    // Money does not disable the button: the tap answers it with a toast.
    UIUtil::SetButtonEnabled(btn_Make.get(), isSatisfied());
}

void StuffMakingItemUI::OnClickMake() {
    if (makingData && onClickMake) onClickMake(*makingData);
}

void StuffMakingItemUI::OnToolTip() {
    if (!makingData) return;
    const std::string text = Manage::Utility::GetStringFormat(ToolTipString, makingData->nameString(), makingData->descString());
    ToolTipUI* tip = ToolTipUI::Active(tooltipPivot ? tooltipPivot.get() : gameObject(), std::string_view(text),
                                       ToolTipUI::AlignType::CenterRight, true, false, 1);
    if (tip) tip->SetAlignLabelType(Engine::TextAnchor::MiddleCenter);
}

void StuffMakingItemUI::OnClickUnit(int itemID) {
    for (const auto& unit : lstUnit) {
        // The loop goes on after a match, because two lines of a recipe can name the same item.
        if (unit && unit->itemBase && unit->itemBase->itemID() == itemID) unit->OpenToolTip();
    }
}
