/*
 * Fills one shop row from a Product and reports taps on its buy button. Apply keeps the product in
 * info, which IsEqual and OnClickBuy read later, so the row answers for whichever product it was
 * last given. Name, icon and item value come from the item's table row, while price, timer and
 * purchase count are worked out from the product itself.
 */
#include "ui/shop/ShopProductUI.h"

#include "base/Format.h"
#include "club/goods/Prices.h"
#include "club/goods/Product.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/ExpireTimer.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(ShopProductUI, "ShopProductUI", UIBase) {
    f.Field("label_Name", &ShopProductUI::label_Name);
    f.Field("label_ItemValue", &ShopProductUI::label_ItemValue);
    f.Field("label_Limited", &ShopProductUI::label_Limited);
    f.Field("txt_Icon", &ShopProductUI::txt_Icon);
    f.Field("label_Amount", &ShopProductUI::label_Amount);
    f.Field("sprite_BuyMethod", &ShopProductUI::sprite_BuyMethod);
    f.Field("label_BuyAmount", &ShopProductUI::label_BuyAmount);
    f.Field("label_Timer", &ShopProductUI::label_Timer);
    f.Field("button_Buy", &ShopProductUI::button_Buy);
}

namespace {

[[maybe_unused]] const bool productMethods = [] {
    Engine::Methods<ShopProductUI>::Register("OnClickBuy", &ShopProductUI::OnClickBuy);
    return true;
}();

void Set(Engine::Text* label, std::string_view text) {
    if (label) label->SetText(text);
}

// Cash and gold items show a value, so a gold item worth 500 gives "500골드". Other effect types
// give an empty string, which blanks the label.
std::string ItemValueText(const ItemData& item) {
    switch (item.itemEffectType) {
        case ItemEffectType::Cash: return Text::Format("{0}루비", item.itemEffectValue);
        case ItemEffectType::Gold: return Text::Format("{0}골드", item.itemEffectValue);
        default: return {};
    }
}

// The timer is a local one, built from the product's expiry for this text alone. The label is
// written once per Apply and does not count down in between.
std::string TimerText(const Product& product) {
    ExpireTimer timer;
    timer.Active(product.timer.expireTime());
    return Manage::Utility::ToExpireTimerString(timer);
}

}  // namespace

void ShopProductUI::Init() { UIBase::Init(); }

void ShopProductUI::Apply(const std::shared_ptr<Product>& product) {
    info = product;
    // Without a product the row loses its item texts and icon and its button is disabled. A tap
    // would do nothing anyway, since OnClickBuy tests info.
    if (!product) {
        ClearItemTexts();
        UIUtil::SetButtonEnabled(button_Buy.get(), false);
        return;
    }
    SetItemTexts(*product);
    // A tap buys one.
    const Prices::Money price = Prices::ShopPurchase(static_cast<int>(product->buyMethod), product->buyAmount, 1);
    Set(label_BuyAmount.get(), Manage::Utility::GetMoneyText(price.amount));
    Set(label_Timer.get(), TimerText(*product));
    UIUtil::SetButtonEnabled(button_Buy.get(), product->IsValid());
    // A limited product with counts 2 and 5 ends in "(2/5)". Other types write an empty string, so
    // that a reused row does not keep the count of a limited one.
    Set(label_Limited.get(), product->prdType == Product::Type::Limited
                                 ? Text::Format("남은 구매 횟수 ({0}/{1})", product->buyNowCount, product->buyMaxCount)
                                 : std::string());
    if (sprite_BuyMethod) {
        if (product->buyMethod == Product::BuyMethod::Cash) sprite_BuyMethod->SetSpriteName("C_CASH_L_001");
        if (product->buyMethod == Product::BuyMethod::Gold) sprite_BuyMethod->SetSpriteName("C_CASH_L_002");
    }
}

// A pooled row keeps the texts of the product it showed before: a product whose item has no row
// clears them rather than show another product's item.
void ShopProductUI::SetItemTexts(const Product& product) {
    const ItemData* item = ItemTBL::GetData(product.itemID);
    if (!item) {
        ClearItemTexts();
        return;
    }
    Set(label_Name.get(), Manage::Utility::GetString(item->nameStringTID));
    // The count is shown from two up: 3 gives "x 3", while 1 leaves the label empty.
    Set(label_Amount.get(), product.itemCount > 1 ? Text::Format("x {0}", product.itemCount) : std::string());
    if (txt_Icon) {
        // Emptied first: a missing texture keeps the image, which would be another item's.
        txt_Icon->SetTexture(nullptr);
        UIUtil::SetRawImage(txt_Icon.get(), "Texture/ItemIcon", item->itemIcon);
        // The image is hidden when no texture was set, instead of showing an empty picture.
        UIUtil::SetActive(txt_Icon.get(), txt_Icon->texture() != nullptr);
    }
    Set(label_ItemValue.get(), ItemValueText(*item));
}

void ShopProductUI::ClearItemTexts() {
    Set(label_Name.get(), "");
    Set(label_Amount.get(), "");
    Set(label_ItemValue.get(), "");
    UIUtil::SetActive(txt_Icon.get(), false);
}

bool ShopProductUI::IsEqual(int prdUID) const { return info && info->prdUID == prdUID; }

void ShopProductUI::OnClickBuy() {
    // The count of 1 has to agree with the quantity Apply used for the price on the label; change
    // them together.
    if (info && onClickBuy) onClickBuy(info->prdUID, 1);
}
