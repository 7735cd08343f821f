#include "ui/shop/ShopBoxUI.h"

#include "club/goods/Product.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "engine/log/Debug.h"

void ShopBoxUI::Init() {
    // Made once per box: a second Init keeps the pages it registered.
    if (protocol_) return;
    if (protocolMaker) {
        protocol_ = protocolMaker(*this);
    } else {
        Engine::Debug::LogError("ShopBoxUI: no protocolMaker bound, its answer pages are not registered");
    }
}

void ShopBoxUI::ApplyList() {
    entries_.clear();
    const auto& list = ProductManager::Inst().lstProduct;
    if (!list) return;
    for (const auto& product : *list) entries_.push_back({product, product && product->IsValid()});
}

void ShopBoxUI::UpdateProduct(const std::shared_ptr<PurcahseResult>& result) {
    if (!result) return;
    for (Entry& entry : entries_) {
        if (entry.product && entry.product->prdUID == result->prdUID) entry.valid = entry.product->IsValid();
    }
}
