/*
 * Shows one product group at a time and sends its requests through callbacks handed in by the
 * opener. Choosing another group empties the rows and asks for that group's list; ApplyList builds
 * the rows from ProductManager's list, and a tap on a row comes back through OnClickBuy to
 * sendPurchase. UpdateProduct redraws the row of a bought product. entries_ gets a record for each
 * listed product even when no row could be made for it, so its indices need not match those of
 * lstProduct.
 */
#include "ui/shop/ShopBoxUI.h"

#include "club/goods/Product.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/shop/ShopProductUI.h"
#include "ui/toolkit/IStateHandler.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(ShopBoxUI, "ShopBoxUI", UIBase) {
    f.Field("uiBox", &ShopBoxUI::uiBox);
    f.Field("uiCategorySprite", &ShopBoxUI::uiCategorySprite);
    f.Field("uiCategoryLable", &ShopBoxUI::uiCategoryLable);
    f.Field("goRoot", &ShopBoxUI::goRoot);
}

namespace {

constexpr int Depth = 920;
constexpr int FirstGroup = 1;
constexpr int PoolFirst = 10;
constexpr int PoolStep = 5;

// The lambda runs during static initialisation for its side effect, binding method names to
// members; the bool only gives it an initialiser to run in.
[[maybe_unused]] const bool shopMethods = [] {
    Engine::Methods<ShopBoxUI>::Register("OnClickCategory1", &ShopBoxUI::OnClickCategory1);
    Engine::Methods<ShopBoxUI>::Register("OnClickCategory2", &ShopBoxUI::OnClickCategory2);
    Engine::Methods<ShopBoxUI>::Register("OnClickCategory3", &ShopBoxUI::OnClickCategory3);
    Engine::Methods<ShopBoxUI>::Register("OnClose", &ShopBoxUI::OnClose);
    return true;
}();

}  // namespace

ShopBoxUI* ShopBoxUI::Open(const Packets& packets) {
    auto* box = MainUI::ActiveUI<ShopBoxUI>(eUIRootType::Overlay, UI::ShopBoxUI, UIResc("Shop", "ShopBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[ShopBoxUI] the shop box Shop/ShopBoxUI could not be opened");
        return nullptr;
    }
    // The links go in first because Apply sends the list request through them. A box left on group
    // 3 is cleared and asks for group 1, while one still on group 1 keeps its rows.
    box->SetPackets(packets);
    box->Apply(FirstGroup);
    return box;
}

void ShopBoxUI::Close() {
    if (auto* box = MainUI::GetUI<ShopBoxUI>(UI::ShopBoxUI)) box->SetActive(false);
}

void ShopBoxUI::Init() {
    UIBase::Init();
    // A repeated Init keeps the pool, and with it the rows already taken from it.
    if (!goPool) {
        if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Shop", "ShopProductUI"))) {
            goPool = GameObjectPool::MakeComponent(gameObject(), templ, PoolFirst, PoolStep);
        } else if (goRoot) {
            Engine::Debug::LogError("[ShopBoxUI] ShopProductUI template is missing");
        }
    }
    if (uiBox) uiBox->SetTitle("임시 상점");
    // Made once per box: a second Init keeps the pages it registered.
    if (!protocol_ && protocolMaker) protocol_ = protocolMaker(*this);
}

void ShopBoxUI::SetPackets(const Packets& value) {
    packets = value;
    // The first maker bound wins: opening again with other links replaces both requests but not
    // protocolMaker.
    if (packets.makeProtocol && !protocolMaker) protocolMaker = packets.makeProtocol;
    MakeProtocol();
}

// Runs on each Open, so it stops early once a protocol exists. Init may already have made one if
// protocolMaker was set before it ran.
void ShopBoxUI::MakeProtocol() {
    if (protocol_) return;
    if (!protocolMaker) {
        Engine::Debug::LogError("ShopBoxUI: no protocolMaker bound, its answer pages are not registered");
        return;
    }
    protocol_ = protocolMaker(*this);
}

bool ShopBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void ShopBoxUI::OnClose() { SetActive(false); }

void ShopBoxUI::Apply(int group) {
    // selectCategory_ starts at 0, a group that none of the tabs uses, so the first Apply(1) gets
    // past this check.
    if (group == selectCategory_) return;
    ClearRows();
    selectCategory_ = group;
    SetCategory();
    if (!packets.sendProductList) {
        Engine::Debug::LogError("[ShopBoxUI] sendProductList is not set; the shop asks for no list");
        return;
    }
    packets.sendProductList(group);
}

void ShopBoxUI::OnClickCategory(int group) { Apply(group); }

void ShopBoxUI::SetCategory() {
    using Vesk::UI::State;
    for (std::size_t i = 0; i < uiCategorySprite.size(); ++i) {
        // Groups count from 1 and the sprites from 0: with group 2 selected, index 1 is pressed
        // and indices 0 and 2 are normal. The label list may be shorter than the sprite list,
        // hence its own bounds check.
        const State state = static_cast<int>(i) + 1 == selectCategory_ ? State::Pressed : State::Normal;
        if (uiCategorySprite[i]) uiCategorySprite[i]->UpdateState(state, false);
        if (i < uiCategoryLable.size() && uiCategoryLable[i]) uiCategoryLable[i]->UpdateState(state, false);
    }
}

void ShopBoxUI::ClearRows() {
    if (goPool && goRoot) goPool->Remove(goRoot.get());
    lstProduct.clear();
    entries_.clear();
}

void ShopBoxUI::ApplyList() {
    const auto& list = ProductManager::Inst().lstProduct;
    if (!list) return;
    const Engine::Ref<ShopBoxUI> self(this);
    for (const auto& product : *list) {
        // Recorded before the row is made, so a product without a row still has its entry. A null
        // product is entered as not valid.
        entries_.push_back({product, product && product->IsValid()});
        ShopProductUI* row = goPool && goRoot ? goPool->AddChild<ShopProductUI>(goRoot.get()) : nullptr;
        if (!row) continue;
        row->onClickBuy = [self](int prdUID, int count) {
            if (self) self->OnClickBuy(prdUID, count);
        };
        row->Init();
        row->Apply(product);
        lstProduct.emplace_back(row);
    }
}

void ShopBoxUI::UpdateProduct(const std::shared_ptr<PurcahseResult>& result) {
    if (!result) return;
    for (Entry& entry : entries_) {
        // The flag is a stored copy of IsValid, so it has to be asked for again after a purchase.
        if (entry.product && entry.product->prdUID == result->prdUID) entry.valid = entry.product->IsValid();
    }
    const std::shared_ptr<Product> updated = ProductManager::Inst().FindProduct(result->prdUID);
    for (const auto& row : lstProduct) {
        // If ProductManager does not find the id, the row is redrawn from the product it already
        // holds; passing null would blank its item and disable its button.
        if (row && row->IsEqual(result->prdUID)) row->Apply(updated ? updated : row->info);
    }
}

void ShopBoxUI::OnClickBuy(int prdUID, int count) {
    if (!packets.sendPurchase) {
        Engine::Debug::LogError("[ShopBoxUI] sendPurchase is not set; the purchase is not sent");
        return;
    }
    packets.sendPurchase(prdUID, count);
}
