#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class Product;

namespace Engine {
class Button;
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// One product row of the shop box: the item sold, its price, the sale's remaining time and the
// purchases left. The product is shared with ProductManager's list.
class ShopProductUI : public UIBase {
public:
    void Init() override;
    void Apply(const std::shared_ptr<Product>& product);
    bool IsEqual(int prdUID) const;
    // The buy button: the callback with the product's id and a count of 1.
    void OnClickBuy();

    std::function<void(int prdUID, int count)> onClickBuy;
    std::shared_ptr<Product> info;

    Engine::Ref<Engine::Text> label_Name;
    Engine::Ref<Engine::Text> label_ItemValue;
    Engine::Ref<Engine::Text> label_Limited;
    Engine::Ref<Engine::RawImage> txt_Icon;
    Engine::Ref<Engine::Text> label_Amount;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_BuyMethod;
    Engine::Ref<Engine::Text> label_BuyAmount;
    Engine::Ref<Engine::Text> label_Timer;
    Engine::Ref<Engine::Button> button_Buy;

private:
    void SetItemTexts(const Product& product);
    void ClearItemTexts();
};
