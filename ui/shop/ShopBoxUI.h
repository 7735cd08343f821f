#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class BoxFrameUI;
class GameObjectPool;
class Product;
class ShopProductUI;
struct PurcahseResult;

namespace Engine {
class GameObject;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// What keeps the box's answer pages registered; made by the shell, which knows the network.
class IShopBoxProtocol {
public:
    virtual ~IShopBoxProtocol() = default;
};

// The products the server offers in a product group, one row each, bought with a tap. The box
// is made on first use and hidden when closed; its rows and group survive, so opening it again
// on the group shown asks for nothing.
class ShopBoxUI : public UIBase {
public:
    // The game server as the box reaches it, handed in by whoever opens the box: the two
    // requests, and the maker of the protocol that registers the answers under the box's slot.
    struct Packets {
        std::function<bool(int productGroup)> sendProductList;
        std::function<bool(int prdUID, int count)> sendPurchase;
        std::function<std::unique_ptr<IShopBoxProtocol>(ShopBoxUI&)> makeProtocol;
    };
    struct Entry {
        std::shared_ptr<Product> product;  // shared with ProductManager's list
        bool valid = false;
    };

    // Opens the box with these links and shows group 1.
    static ShopBoxUI* Open(const Packets& packets);
    static void Close();

    void Init() override;
    bool Shuts() override;
    // The box takes the links; the first maker it is given registers its answers.
    void SetPackets(const Packets& packets);
    // Nothing for the group shown; otherwise the rows go and the group's list is asked for.
    void Apply(int group);
    void OnClickCategory(int group);
    // One row per product of ProductManager's list, in its order.
    void ApplyList();
    // The row of the bought product shown anew; nothing when it is not listed.
    void UpdateProduct(const std::shared_ptr<PurcahseResult>& result);
    void OnClickBuy(int prdUID, int count);
    void OnClose();
    // The tab buttons of the template, by group.
    void OnClickCategory1() { OnClickCategory(1); }
    void OnClickCategory2() { OnClickCategory(2); }
    void OnClickCategory3() { OnClickCategory(3); }

    const std::vector<Entry>& entries() const { return entries_; }
    const IShopBoxProtocol* protocol() const { return protocol_.get(); }
    int selectCategory() const { return selectCategory_; }

    std::function<std::unique_ptr<IShopBoxProtocol>(ShopBoxUI&)> protocolMaker;
    Packets packets;

    Engine::Ref<BoxFrameUI> uiBox;
    std::vector<Engine::Ref<Vesk::UI::UISpriteAtlas>> uiCategorySprite;
    std::vector<Engine::Ref<Vesk::UI::UILabel>> uiCategoryLable;
    Engine::Ref<Engine::GameObject> goRoot;
    std::vector<Engine::Ref<ShopProductUI>> lstProduct;
    Engine::Ref<GameObjectPool> goPool;

private:
    void MakeProtocol();
    void SetCategory();
    void ClearRows();

    std::unique_ptr<IShopBoxProtocol> protocol_;
    std::vector<Entry> entries_;
    int selectCategory_ = 0;
};
